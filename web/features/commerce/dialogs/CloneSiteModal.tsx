import { Globe2, LayoutTemplate, Mail, Settings2, Timer } from 'lucide-react';
import { useSites } from '../app/SitesContext';
import { CommerceDetailItem } from '../kit/CommerceDetailItem';
import { CommerceFormFooter } from '../kit/CommerceFooters';
import { CommerceFormField } from '../kit/CommerceFormField';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import type { Site } from '../model/Site';
import { SITE_SLUG_MAX } from '../model/siteSlug';
import { templateName } from '../model/siteTemplates';
import { DialogError } from './DialogError';
import { useDialogSubmit } from './useDialogSubmit';
import { useLatestSite } from './useLatestSite';
import { useSiteNameSlug } from './useSiteNameSlug';

function catalogCopyText(config: Record<string, unknown>): string {
  return Array.isArray(config.categories) ? `${config.categories.length} categories` : 'Same as source';
}

export function CloneSiteModal({ site: given, onClose }: { site: Site; onClose: () => void }) {
  const site = useLatestSite(given);
  const { cloneSite } = useSites();
  const nameSlug = useSiteNameSlug(`${site.name} copy`);
  const { busy, error, setError, submit } = useDialogSubmit(onClose);
  const onSubmit = submit(() => {
    if (nameSlug.problem) return { refuse: nameSlug.problem };
    return { send: () => cloneSite(site.id, { name: nameSlug.name.trim(), slug: nameSlug.effectiveSlug || undefined }) };
  });
  const slug = nameSlug.effectiveSlug;
  return (
    <form onSubmit={onSubmit}>
      <CommerceModalHeader eyebrow="Storefronts" title={`Clone ${site.name}`} onClose={onClose} />
      <div className="modal-body">
        <DialogError error={error} onDismiss={() => setError(null)} />
        <div className="form-grid">
          <CommerceFormField label="New site name">
            <input required autoFocus maxLength={120} value={nameSlug.name} onChange={(event) => nameSlug.setName(event.target.value)} />
          </CommerceFormField>
          <CommerceFormField label="Slug" hint={nameSlug.problem ?? (slug ? `Storefront handle: /${slug}` : '…')}>
            <input maxLength={SITE_SLUG_MAX} aria-invalid={nameSlug.problem ? true : undefined} value={nameSlug.slug} onChange={(event) => nameSlug.setSlug(event.target.value)} />
          </CommerceFormField>
        </div>
        <section className="modal-section">
          <h3>Copied into the new draft</h3>
          <div className="detail-grid">
            <CommerceDetailItem icon={<LayoutTemplate size={16} />} label="Template & theme" value={templateName(site.templateCode)} />
            <CommerceDetailItem icon={<Globe2 size={16} />} label="Currency · locale" value={`${site.currency} · ${site.locale}`} />
            <CommerceDetailItem icon={<Timer size={16} />} label="Timezone" value={site.timezone} />
            <CommerceDetailItem
              icon={<Mail size={16} />}
              label="Contact & legal pages"
              value={`${site.contactEmail ?? 'No email'} · ${Object.keys(site.legalPages).length} pages`}
            />
            <CommerceDetailItem icon={<Settings2 size={16} />} label="Catalog configuration" value={catalogCopyText(site.catalogConfig)} wide />
          </div>
        </section>
      </div>
      <CommerceFormFooter onClose={onClose} submitLabel="Clone site" busy={busy} />
    </form>
  );
}
