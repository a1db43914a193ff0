import { useState } from 'react';
import { useSites } from '../app/SitesContext';
import { CommerceFormFooter } from '../kit/CommerceFooters';
import { CommerceFormField } from '../kit/CommerceFormField';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import { SITE_SLUG_MAX } from '../model/siteSlug';
import { SITE_TEMPLATES } from '../model/siteTemplates';
import { DEFAULT_SITE_TIMEZONE } from '../model/siteValueSets';
import { DialogError } from './DialogError';
import { SiteRegionFields } from './SiteFormSelects';
import { useDialogSubmit } from './useDialogSubmit';
import { useSiteNameSlug } from './useSiteNameSlug';

function slugHint(problem: string | null, slug: string): string {
  if (problem) return problem;
  return slug ? `Storefront handle: /${slug}` : 'Derived from the name. Edit to customize.';
}

export function CreateSiteModal({ onClose }: { onClose: () => void }) {
  const { createSite } = useSites();
  const [templateCode, setTemplateCode] = useState(SITE_TEMPLATES[0]!.code);
  const nameSlug = useSiteNameSlug('');
  const [region, setRegion] = useState({ currency: 'USD', locale: 'en-US', timezone: DEFAULT_SITE_TIMEZONE });
  const [contactEmail, setContactEmail] = useState('');
  const { busy, error, setError, submit } = useDialogSubmit(onClose);

  const onSubmit = submit(() => {
    if (nameSlug.problem) return { refuse: nameSlug.problem };
    const template = SITE_TEMPLATES.find((candidate) => candidate.code === templateCode);
    return {
      send: () =>
        createSite({
          name: nameSlug.name.trim(),
          slug: nameSlug.effectiveSlug || undefined,
          templateCode,
          ...region,
          contactEmail: contactEmail.trim() || null,
          theme: template ? { ...template.theme } : {},
        }),
    };
  });

  return (
    <form onSubmit={onSubmit}>
      <CommerceModalHeader eyebrow="Storefronts" title="New site" onClose={onClose} />
      <div className="modal-body">
        <DialogError error={error} onDismiss={() => setError(null)} />
        <section className="modal-section">
          <h3>Template</h3>
          <div className="template-choices" role="radiogroup" aria-label="Storefront template">
            {SITE_TEMPLATES.map((template) => {
              const selected = template.code === templateCode;
              return (
                <button key={template.code} type="button" role="radio" aria-checked={selected} className={selected ? 'template-choice selected' : 'template-choice'} onClick={() => setTemplateCode(template.code)}>
                  <span className="template-swatch" style={{ background: template.accent }} aria-hidden="true" />
                  <strong>{template.name}</strong>
                  <span>{template.description}</span>
                  <small>{template.features.join(' · ')}</small>
                </button>
              );
            })}
          </div>
        </section>
        <section className="modal-section">
          <h3>Basics</h3>
          <div className="form-grid">
            <CommerceFormField label="Site name">
              <input required autoFocus maxLength={120} placeholder="e.g. Harbor Hardware" value={nameSlug.name} onChange={(event) => nameSlug.setName(event.target.value)} />
            </CommerceFormField>
            <CommerceFormField label="Slug" hint={slugHint(nameSlug.problem, nameSlug.effectiveSlug)}>
              <input maxLength={SITE_SLUG_MAX} placeholder="brand-name" aria-invalid={nameSlug.problem ? true : undefined} value={nameSlug.slug} onChange={(event) => nameSlug.setSlug(event.target.value)} />
            </CommerceFormField>
            <SiteRegionFields values={region} onChange={(change) => setRegion((current) => ({ ...current, ...change }))} />
            <CommerceFormField label="Contact email" hint="Shown on the storefront. You can complete the rest in Settings.">
              <input type="email" placeholder="hello@example.com" value={contactEmail} onChange={(event) => setContactEmail(event.target.value)} />
            </CommerceFormField>
          </div>
        </section>
      </div>
      <CommerceFormFooter onClose={onClose} submitLabel="Create site" busy={busy} />
    </form>
  );
}
