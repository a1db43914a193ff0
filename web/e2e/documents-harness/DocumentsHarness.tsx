import { useEffect, useState } from 'react';
import { removeWorkspaceLogo } from '../../core/account/removeWorkspaceLogo';
import { uploadWorkspaceLogo } from '../../core/account/uploadWorkspaceLogo';
import { useWorkspaceProfile } from '../../core/account/useWorkspaceProfile';
import { workspaceBrand } from '../../core/account/workspaceBrand';
import { apiGet } from '../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../core/api/endpoints';
import { documentBrandHeader } from '../../core/branding/documentBrandHeader';
import { setDocumentBrand } from '../../core/branding/documentBrandState';
import { createPdfBlob } from '../../core/documents/createPdfBlob';
import { PdfPreviewDialog } from '../../core/documents/PdfPreviewDialog';

/** A page around the real document and logo modules, for the browser tests: no screen of the app offers them yet. */
export function DocumentsHarness() {
  const [workspaceId, setWorkspaceId] = useState<string>();
  const [status, setStatus] = useState('');
  const [previewing, setPreviewing] = useState(false);
  const { profile, logo, status: profileStatus } = useWorkspaceProfile(workspaceId);

  useEffect(() => {
    const slug = new URLSearchParams(window.location.search).get('workspace');
    void apiGet<Array<{ id: string; slug: string }>>(API_ENDPOINTS.workspaces.list).then((list) =>
      setWorkspaceId((list.find((workspace) => workspace.slug === slug) ?? list[0])?.id),
    );
  }, []);

  useEffect(() => {
    setDocumentBrand(profile ? workspaceBrand(profile, logo) : undefined);
  }, [profile, logo]);

  const run = async (action: () => Promise<unknown>, done: string) => {
    setStatus('Working');
    try {
      await action();
      setStatus(done);
    } catch (failure) {
      setStatus(failure instanceof Error ? failure.message : String(failure));
    }
  };

  return (
    <main style={{ padding: 24, display: 'grid', gap: 12, maxWidth: 480 }}>
      <p>
        Profile: {profileStatus} {workspaceId && <span data-testid="workspace-id">{workspaceId}</span>}
      </p>
      <label>
        Logo file
        <input
          type="file"
          onChange={(event) => {
            const file = event.target.files?.[0];
            if (file && workspaceId) void run(() => uploadWorkspaceLogo(workspaceId, file), 'Logo uploaded');
          }}
        />
      </label>
      <button type="button" disabled={!workspaceId} onClick={() => workspaceId && void run(() => removeWorkspaceLogo(workspaceId), 'Logo removed')}>
        Remove logo
      </button>
      <p role="status">{status}</p>
      {logo && <img alt="Workspace logo" src={logo.dataUrl} width={logo.width} height={logo.height} style={{ maxWidth: 360, height: 'auto' }} />}
      <button type="button" disabled={profileStatus !== 'ready'} onClick={() => setPreviewing(true)}>
        Preview sheet
      </button>
      {previewing && (
        <PdfPreviewDialog
          title="Product sheet"
          variants={[
            { id: 'full', label: 'With prices' },
            { id: 'plain', label: 'Without prices' },
          ]}
          filename={(variant) => `sheet-${variant}.pdf`}
          build={(variant) =>
            createPdfBlob({
              content: [
                ...documentBrandHeader('Harbor Main Store'),
                { text: variant === 'full' ? 'Serial SN-42 · $129.00' : 'Serial SN-42', margin: [0, 24, 0, 0] },
                { text: 'Second page', pageBreak: 'before' },
              ],
            })
          }
          onClose={() => setPreviewing(false)}
          onDownloaded={() => setStatus('Downloaded')}
        />
      )}
    </main>
  );
}
