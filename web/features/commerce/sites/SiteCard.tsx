import { Archive, CheckCircle2, Copy, Eye, Pause, Play, RotateCcw, Settings, Trash2 } from 'lucide-react';
import type { ReactNode } from 'react';
import { CommerceBadge } from '../kit/CommerceBadge';
import { nameInitials } from '../kit/commerceFormat';
import type { Site, SiteStatus } from '../model/Site';
import { catalogConfigSummary } from '../model/catalogConfig';
import { formatSiteDate } from '../model/siteDates';
import { SITE_STATUS_ACTIONS, SITE_STATUS_DISPLAY } from '../model/siteStatus';
import { findSiteTemplate, templateName } from '../model/siteTemplates';
import { SiteActionsMenu, type SiteMenuItem } from './SiteActionsMenu';

const STATUS_ICONS: Readonly<Record<SiteStatus, ReactNode>> = {
  live: <Play size={15} aria-hidden="true" />,
  paused: <Pause size={15} aria-hidden="true" />,
  archived: <Archive size={15} aria-hidden="true" />,
  draft: <RotateCcw size={15} aria-hidden="true" />,
};

interface SiteCardProps {
  site: Site;
  active: boolean;
  busy: boolean;
  onSelect: () => void;
  onOpen: () => void;
  onSettings: () => void;
  onClone: () => void;
  onTransition: (status: SiteStatus) => void;
  onDelete: () => void;
}

export function SiteCard({ site, active, busy, onSelect, onOpen, onSettings, onClone, onTransition, onDelete }: SiteCardProps) {
  const status = SITE_STATUS_DISPLAY[site.status];
  const archived = site.status === 'archived';
  const classes = ['site-card', active && 'active', archived && 'archived', busy && 'busy'].filter(Boolean).join(' ');
  const items: SiteMenuItem[] = [
    { label: 'View details', icon: <Eye size={15} aria-hidden="true" />, action: onOpen },
    { label: 'Clone site', icon: <Copy size={15} aria-hidden="true" />, action: onClone },
    ...SITE_STATUS_ACTIONS[site.status].map((action) => ({
      label: action.label,
      icon: STATUS_ICONS[action.target],
      danger: action.danger,
      action: () => onTransition(action.target),
    })),
    { divider: true },
    { label: 'Delete', icon: <Trash2 size={15} aria-hidden="true" />, danger: true, action: onDelete },
  ];
  return (
    <article className={classes} aria-busy={busy} aria-label={site.name}>
      <div className="site-card-head">
        <span className="site-logo" style={site.logoUrl ? undefined : { background: findSiteTemplate(site.templateCode)?.accent ?? '#64748b' }}>
          {site.logoUrl ? <img src={site.logoUrl} alt="" /> : nameInitials(site.name)}
        </span>
        <div
          className="site-card-title"
          role="button"
          tabIndex={0}
          onClick={onOpen}
          onKeyDown={(event) => {
            if (event.key === 'Enter') onOpen();
          }}
        >
          <strong>{site.name}</strong>
          <small>
            /{site.slug}
            {site.clonedFromSiteId ? ' · clone' : ''}
          </small>
        </div>
        <CommerceBadge tone={status.tone}>{status.label}</CommerceBadge>
      </div>
      <ul className="site-facts">
        <li>{templateName(site.templateCode)} template</li>
        <li>
          {site.currency} · {site.locale}
        </li>
        <li>{catalogConfigSummary(site.catalogConfig)}</li>
        <li>Updated {formatSiteDate(site.updatedAt)}</li>
      </ul>
      <div className="site-card-foot">
        {active ? (
          <button type="button" className="commerce-button ghost active" disabled>
            <CheckCircle2 size={15} aria-hidden="true" /> Active
          </button>
        ) : (
          <button type="button" className="commerce-button ghost" disabled={archived} title={archived ? 'Restore the site to make it active' : undefined} onClick={onSelect}>
            Set active
          </button>
        )}
        <button type="button" className="commerce-button ghost" onClick={onSettings}>
          <Settings size={15} aria-hidden="true" /> Settings
        </button>
        <SiteActionsMenu items={items} busy={busy} />
      </div>
    </article>
  );
}
