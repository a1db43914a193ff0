import { Menu, Moon, Sun } from 'lucide-react';
import { useMemo, useState, type ReactNode } from 'react';
import type { Theme } from '../../../core/preferences/theme';
import { useCrm } from '../data/useCrm';
import { CURRENT_OWNER_ID } from '../model/demoOwners';
import type { CrmAccount } from './crmAccount';
import type { CrmNav, CrmSection } from './CrmNav';
import { crmNotifications, type CrmNotification } from './crmNotifications';
import { CrmNotificationsMenu } from './CrmNotificationsMenu';
import { CrmSidebar } from './CrmSidebar';
import { CrmStorageNotice } from './CrmStorageNotice';
import { CrmUserMenu } from './CrmUserMenu';
import { monthlyTarget } from './monthlyTarget';
import { navBadges } from './navBadges';

interface CrmShellProps {
  section: CrmSection;
  onSection: (section: CrmSection) => void;
  nav: CrmNav;
  theme: Theme;
  onToggleTheme: () => void;
  onExit?: () => void;
  account: CrmAccount;
  children: ReactNode;
}

export function CrmShell({ section, onSection, nav, theme, onToggleTheme, onExit, account, children }: CrmShellProps) {
  const { deals, activities, owner, storageRefused } = useCrm();
  const [navOpen, setNavOpen] = useState(false);
  const [notificationsOpen, setNotificationsOpen] = useState(false);
  const [readIds, setReadIds] = useState<ReadonlySet<string>>(() => new Set());

  const notifications = useMemo(() => crmNotifications(activities, deals), [activities, deals]);
  const badges = useMemo(() => navBadges(deals, activities), [deals, activities]);
  const target = useMemo(() => monthlyTarget(owner(CURRENT_OWNER_ID), deals), [owner, deals]);

  const markRead = (ids: readonly string[]) => setReadIds((read) => new Set([...read, ...ids]));
  const choose = (notification: CrmNotification) => {
    markRead([notification.id]);
    setNotificationsOpen(false);
    if (notification.target.kind === 'deal') nav.openDeal(notification.target.dealId);
    else onSection('activities');
  };

  return (
    <div className="crm-layout">
      <CrmSidebar
        section={section}
        onSection={onSection}
        badges={badges}
        target={target}
        open={navOpen}
        onClose={() => setNavOpen(false)}
        onExit={onExit}
      />
      {navOpen && <div className="crm-scrim" onClick={() => setNavOpen(false)} />}
      <div className="crm-main">
        <header className="crm-topbar">
          <button type="button" className="crm-icon-button crm-nav-open" aria-label="Open navigation" onClick={() => setNavOpen(true)}>
            <Menu size={18} aria-hidden="true" />
          </button>
          <div className="crm-workspace-label">
            <small>Current workspace</small>
            <strong>QMH CRM</strong>
          </div>
          <span className="crm-topbar-gap" />
          <CrmNotificationsMenu
            notifications={notifications}
            readIds={readIds}
            open={notificationsOpen}
            onToggle={() => setNotificationsOpen((value) => !value)}
            onMarkAllRead={() => markRead(notifications.map((notification) => notification.id))}
            onChoose={choose}
          />
          <button
            type="button"
            className="crm-icon-button"
            aria-label={theme === 'dark' ? 'Use light mode' : 'Use dark mode'}
            onClick={onToggleTheme}
          >
            {theme === 'dark' ? <Sun size={18} aria-hidden="true" /> : <Moon size={18} aria-hidden="true" />}
          </button>
          <CrmUserMenu account={account} onExit={onExit} />
        </header>
        {notificationsOpen && <div className="crm-click-away" onClick={() => setNotificationsOpen(false)} />}
        <CrmStorageNotice refused={storageRefused} />
        <main className="crm-content">{children}</main>
      </div>
    </div>
  );
}
