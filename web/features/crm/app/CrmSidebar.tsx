import { ArrowLeft, Building2, CalendarCheck, KanbanSquare, LayoutDashboard, Users, X, type LucideIcon } from 'lucide-react';
import { LOGO_URL } from '../../../core/suite/logoUrl';
import { crmMoney } from '../format/crmMoney';
import type { CrmSection } from './CrmNav';
import type { MonthlyTarget } from './monthlyTarget';

interface NavEntry {
  section: CrmSection;
  label: string;
  icon: LucideIcon;
  badge?: 'pipeline' | 'activities';
}

const NAV_GROUPS: { title: string; entries: NavEntry[] }[] = [
  {
    title: 'Sales',
    entries: [
      { section: 'overview', label: 'Overview', icon: LayoutDashboard },
      { section: 'pipeline', label: 'Pipeline', icon: KanbanSquare, badge: 'pipeline' },
      { section: 'activities', label: 'Activities', icon: CalendarCheck, badge: 'activities' },
    ],
  },
  {
    title: 'Relationships',
    entries: [
      { section: 'contacts', label: 'Contacts', icon: Users },
      { section: 'companies', label: 'Companies', icon: Building2 },
    ],
  },
];

interface CrmSidebarProps {
  section: CrmSection;
  onSection: (section: CrmSection) => void;
  badges: Record<'pipeline' | 'activities', number>;
  target: MonthlyTarget;
  open: boolean;
  onClose: () => void;
  onExit?: () => void;
}

export function CrmSidebar({ section, onSection, badges, target, open, onClose, onExit }: CrmSidebarProps) {
  return (
    <aside className={open ? 'crm-sidebar is-open' : 'crm-sidebar'}>
      <div className="crm-brand">
        <img src={LOGO_URL} alt="Quillmarsh" draggable={false} />
        <button type="button" className="crm-sidebar-close" aria-label="Close navigation" onClick={onClose}>
          <X size={18} aria-hidden="true" />
        </button>
      </div>
      <nav className="crm-nav" aria-label="CRM">
        {NAV_GROUPS.map((group) => (
          <div key={group.title} className="crm-nav-group">
            <p className="crm-nav-title">{group.title}</p>
            {group.entries.map(({ section: entry, label, icon: Icon, badge }) => {
              const count = badge ? badges[badge] : 0;
              return (
                <button
                  key={entry}
                  type="button"
                  className={entry === section ? 'crm-nav-item is-active' : 'crm-nav-item'}
                  aria-current={entry === section ? 'page' : undefined}
                  onClick={() => {
                    onSection(entry);
                    onClose();
                  }}
                >
                  <Icon size={17} aria-hidden="true" />
                  <span>{label}</span>
                  {count > 0 && <span className="crm-nav-badge">{count}</span>}
                </button>
              );
            })}
          </div>
        ))}
      </nav>
      <div className="crm-sidebar-foot">
        {onExit && (
          <button type="button" className="crm-back" onClick={onExit}>
            <ArrowLeft size={16} aria-hidden="true" />
            Back to Workspace
          </button>
        )}
        <div className="crm-target">
          <p className="crm-target-label">My monthly target</p>
          <p className="crm-target-value">
            <strong>{crmMoney(target.won)}</strong> / {crmMoney(target.target)}
          </p>
          <div className="crm-target-bar" role="progressbar" aria-label="My monthly target" aria-valuenow={target.percent} aria-valuemin={0} aria-valuemax={100}>
            <span style={{ width: `${target.percent}%` }} />
          </div>
        </div>
      </div>
    </aside>
  );
}
