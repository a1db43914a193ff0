import { CalendarClock, CalendarPlus, Copy, FileText, Globe2, LayoutTemplate, Mail, MapPin, Phone, Timer } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useSites } from '../app/SitesContext';
import { CommerceAlert } from '../kit/CommerceAlert';
import { CommerceBadge } from '../kit/CommerceBadge';
import { CommerceDetailItem } from '../kit/CommerceDetailItem';
import { CommerceModalHeader } from '../kit/CommerceModalHeader';
import type { Site, SiteActivityEntry, SiteStatus } from '../model/Site';
import { siteErrorMessage } from '../model/SiteServiceError';
import { formatSiteDate, formatSiteDateTime } from '../model/siteDates';
import { SITE_STATUS_ACTIONS, SITE_STATUS_DISPLAY, type BadgeTone } from '../model/siteStatus';
import { templateName } from '../model/siteTemplates';
import { SITE_LEGAL_PAGES } from '../model/siteValueSets';
import { useLatestSite } from './useLatestSite';
import { DialogError } from './DialogError';

export const SITE_ACTIVITY_TONES: Readonly<Record<string, BadgeTone>> = {
  create: 'green',
  clone: 'violet',
  update: 'blue',
  status_change: 'amber',
  delete: 'red',
};

type ActivityState = { loading: true } | { loading: false; entries: SiteActivityEntry[] } | { loading: false; error: string };

function useSiteActivity(siteId: string, rowVersion: number): ActivityState {
  const { siteActivity } = useSites();
  const [state, setState] = useState<ActivityState>({ loading: true });
  useEffect(() => {
    let open = true;
    setState({ loading: true });
    siteActivity(siteId).then(
      (entries) => open && setState({ loading: false, entries }),
      (failure: unknown) => open && setState({ loading: false, error: siteErrorMessage(failure) }),
    );
    return () => {
      open = false;
    };
  }, [siteActivity, siteId, rowVersion]);
  return state;
}

function legalPagesText(site: Site): string {
  if (Object.keys(site.legalPages).length === 0) return 'None published';
  return SITE_LEGAL_PAGES.filter((page) => site.legalPages[page.key])
    .map((page) => page.label)
    .join(' · ');
}

interface SiteDetailsModalProps {
  site: Site;
  onClose: () => void;
  onSettings: (site: Site) => void;
  onClone: (site: Site) => void;
}

export function SiteDetailsModal({ site: given, onClose, onSettings, onClone }: SiteDetailsModalProps) {
  const site = useLatestSite(given);
  const { sites, transitionSite } = useSites();
  const [changing, setChanging] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const activity = useSiteActivity(site.id, site.rowVersion);
  const status = SITE_STATUS_DISPLAY[site.status];
  const template = templateName(site.templateCode);

  const transition = async (target: SiteStatus) => {
    setChanging(true);
    setError(null);
    try {
      await transitionSite(site.id, target);
    } catch (failure) {
      setError(siteErrorMessage(failure));
    } finally {
      setChanging(false);
    }
  };
  const source = site.clonedFromSiteId ? (sites.find((candidate) => candidate.id === site.clonedFromSiteId)?.name ?? 'A site that no longer exists') : null;

  return (
    <div>
      <CommerceModalHeader eyebrow={template} title={site.name} onClose={onClose} extra={<CommerceBadge tone={status.tone}>{status.label}</CommerceBadge>} />
      <div className="modal-body">
        <DialogError error={error} onDismiss={() => setError(null)} />
        <div className="status-row">
          <p>{status.hint}</p>
          <div className="status-actions">
            {SITE_STATUS_ACTIONS[site.status].map((action) => (
              <button
                key={action.target}
                type="button"
                className={action.danger ? 'commerce-button danger' : 'commerce-button primary'}
                disabled={changing}
                onClick={() => void transition(action.target)}
              >
                {action.label}
              </button>
            ))}
          </div>
        </div>
        <div className="detail-grid">
          <CommerceDetailItem icon={<Globe2 size={16} />} label="Storefront handle" value={`/${site.slug}`} />
          <CommerceDetailItem icon={<LayoutTemplate size={16} />} label="Template" value={template} />
          <CommerceDetailItem icon={<Globe2 size={16} />} label="Currency · locale" value={`${site.currency} · ${site.locale}`} />
          <CommerceDetailItem icon={<Timer size={16} />} label="Timezone" value={site.timezone} />
          <CommerceDetailItem icon={<Mail size={16} />} label="Email" value={site.contactEmail ?? '—'} />
          <CommerceDetailItem icon={<Phone size={16} />} label="Phone" value={site.contactPhone ?? '—'} />
          <CommerceDetailItem icon={<MapPin size={16} />} label="Address" value={site.contactAddress ?? '—'} wide />
          <CommerceDetailItem icon={<CalendarPlus size={16} />} label="Created" value={formatSiteDate(site.createdAt)} />
          <CommerceDetailItem icon={<CalendarClock size={16} />} label="Last updated" value={formatSiteDate(site.updatedAt)} />
          {source ? <CommerceDetailItem icon={<Copy size={16} />} label="Cloned from" value={source} /> : null}
          <CommerceDetailItem icon={<FileText size={16} />} label="Legal pages" value={legalPagesText(site)} wide />
        </div>
        <section className="modal-section">
          <h3>Activity</h3>
          {activity.loading ? (
            <p className="muted">Loading activity…</p>
          ) : 'error' in activity ? (
            <CommerceAlert tone="danger">{activity.error}</CommerceAlert>
          ) : activity.entries.length === 0 ? (
            <p className="muted">No recorded changes yet.</p>
          ) : (
            <ol className="activity-list">
              {activity.entries.map((entry) => (
                <li key={entry.id}>
                  <CommerceBadge tone={SITE_ACTIVITY_TONES[entry.action] ?? 'slate'}>{entry.action.replace('_', ' ')}</CommerceBadge>
                  <div>
                    <strong>{entry.changes.length > 0 ? entry.changes.join(' · ') : entry.action}</strong>
                    <small>
                      {entry.actor} · {formatSiteDateTime(entry.at)}
                    </small>
                  </div>
                </li>
              ))}
            </ol>
          )}
        </section>
      </div>
      <footer className="modal-footer">
        <button type="button" className="commerce-button secondary" onClick={onClose}>
          Close
        </button>
        <button type="button" className="commerce-button secondary" onClick={() => onClone(site)}>
          Clone
        </button>
        <button type="button" className="commerce-button primary" onClick={() => onSettings(site)}>
          Settings
        </button>
      </footer>
    </div>
  );
}
