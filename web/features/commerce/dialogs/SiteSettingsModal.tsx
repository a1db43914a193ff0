import { useState } from 'react';
import { useSites } from '../app/SitesContext';
import { imageUrlProblem } from '../designer/model/validateSiteDesign';
import { CommerceBadge } from '../kit/CommerceBadge';
import { CommerceFormFooter } from '../kit/CommerceFooters';
import { CommerceFormField } from '../kit/CommerceFormField';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import type { Site } from '../model/Site';
import { SITE_SLUG_MAX, validateSiteSlug } from '../model/siteSlug';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';
import { SITE_LEGAL_PAGES } from '../model/siteValueSets';
import { DialogError } from './DialogError';
import { SettingsCatalogTab } from './SettingsCatalogTab';
import { settingsFormOf, settingsPatch, type SettingsForm } from './settingsForm';
import { SiteRegionFields } from './SiteFormSelects';
import { useCatalogChoices } from './useCatalogChoices';
import { useDialogSubmit } from './useDialogSubmit';
import { useLatestSite } from './useLatestSite';
import { typedSlug } from './useSiteNameSlug';

const TABS = ['General', 'Catalog', 'Contact', 'Legal pages'] as const;
type SettingsTab = (typeof TABS)[number];

export function SiteSettingsModal({ site: given, onClose }: { site: Site; onClose: () => void }) {
  const latest = useLatestSite(given);
  // The site as it opened: the version sent and the values compared, whatever reloads meanwhile.
  const [opened] = useState(latest);
  const [form, setForm] = useState<SettingsForm>(() => settingsFormOf(opened));
  const [tab, setTab] = useState<SettingsTab>('General');
  const { updateSite } = useSites();
  const catalog = useCatalogChoices();
  const { busy, error, setError, submit } = useDialogSubmit(onClose);
  const slugProblem = validateSiteSlug(form.slug);
  // The designer's rule: a logo saved here that it refuses would block every later design save.
  const logoProblem = imageUrlProblem(form.logoUrl, 'Logo URL');
  const set = (change: Partial<SettingsForm>) => setForm((current) => ({ ...current, ...change }));
  const status = SITE_STATUS_DISPLAY[latest.status];

  const onSubmit = submit(() => {
    const problem = slugProblem ?? logoProblem;
    if (problem) {
      setTab('General');
      return { refuse: problem };
    }
    const patch = settingsPatch(opened, form);
    return patch ? { send: () => updateSite(opened.id, patch) } : 'close';
  });

  const text = (field: 'name' | 'logoUrl' | 'contactEmail' | 'contactPhone' | 'contactAddress') => ({
    value: form[field],
    onChange: (event: { target: { value: string } }) => set({ [field]: event.target.value }),
  });

  return (
    <form onSubmit={onSubmit}>
      <CommerceModalHeader eyebrow="Site settings" title={latest.name} onClose={onClose} extra={<CommerceBadge tone={status.tone}>{status.label}</CommerceBadge>} />
      <div className="modal-tabs" role="tablist" aria-label="Settings">
        {TABS.map((name) => (
          <button key={name} type="button" role="tab" aria-selected={tab === name} className={tab === name ? 'active' : undefined} onClick={() => setTab(name)}>
            {name}
          </button>
        ))}
      </div>
      <div className="modal-body">
        <DialogError error={error} onDismiss={() => setError(null)} />
        {tab === 'General' ? (
          <div className="form-grid">
            <CommerceFormField label="Site name">
              <input required maxLength={120} {...text('name')} />
            </CommerceFormField>
            <CommerceFormField label="Slug" hint={slugProblem ?? `Storefront handle: /${form.slug}`}>
              <input required maxLength={SITE_SLUG_MAX} aria-invalid={slugProblem ? true : undefined} value={form.slug} onChange={(event) => set({ slug: typedSlug(event.target.value) })} />
            </CommerceFormField>
            <CommerceFormField label="Logo URL" hint={logoProblem ?? 'Absolute https URL. Image upload lands with the media flow.'} wide>
              <input type="url" placeholder="https://example.com/logo.png" aria-invalid={logoProblem ? true : undefined} {...text('logoUrl')} />
            </CommerceFormField>
            <SiteRegionFields values={form} onChange={set} />
          </div>
        ) : null}
        {tab === 'Catalog' ? <SettingsCatalogTab form={form} catalog={catalog} onChange={set} /> : null}
        {tab === 'Contact' ? (
          <div className="form-grid">
            <CommerceFormField label="Contact email">
              <input type="email" placeholder="hello@example.com" {...text('contactEmail')} />
            </CommerceFormField>
            <CommerceFormField label="Contact phone">
              <input placeholder="+1 555 010 0100" {...text('contactPhone')} />
            </CommerceFormField>
            <CommerceFormField label="Address" wide>
              <textarea rows={3} placeholder="Street, city, country" {...text('contactAddress')} />
            </CommerceFormField>
          </div>
        ) : null}
        {tab === 'Legal pages' ? (
          <div className="form-grid">
            <p className="form-help wide">Pages appear in the storefront footer. Leave a page empty to hide it.</p>
            {SITE_LEGAL_PAGES.map((page) => (
              <CommerceFormField key={page.key} label={page.label} hint={page.hint} wide>
                <textarea
                  rows={4}
                  placeholder={`Write the ${page.label.toLowerCase()}…`}
                  value={form.legal[page.key]}
                  onChange={(event) => set({ legal: { ...form.legal, [page.key]: event.target.value } })}
                />
              </CommerceFormField>
            ))}
          </div>
        ) : null}
      </div>
      <CommerceFormFooter onClose={onClose} submitLabel="Save changes" busy={busy} />
    </form>
  );
}
