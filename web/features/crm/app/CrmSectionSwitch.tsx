import { useState } from 'react';
import type { AccountSummary } from '../../../core/account/AccountSummary';
import { useCrm } from '../data/useCrm';
import { CURRENT_OWNER_ID } from '../model/demoOwners';
import { crmAccount } from './crmAccount';
import type { CrmOverlay, CrmSection } from './CrmNav';
import { CrmPendingOverlay, CrmPendingPage } from './CrmPending';
import { CrmShell } from './CrmShell';
import { useCrmOverlays } from './useCrmOverlays';
import { useCrmTheme } from './useCrmTheme';

const SECTION_TITLES: Record<CrmSection, string> = {
  overview: 'Overview',
  pipeline: 'Pipeline',
  contacts: 'Contacts',
  companies: 'Companies',
  activities: 'Activities',
};

interface CrmSectionSwitchProps {
  onExit?: () => void;
  account?: AccountSummary;
}

export function CrmSectionSwitch({ onExit, account }: CrmSectionSwitchProps) {
  const crm = useCrm();
  const [section, setSection] = useState<CrmSection>('overview');
  const { theme, toggleTheme } = useCrmTheme(account);
  const { nav, overlay, closeOverlay, drawerContactId, closeDrawer } = useCrmOverlays();
  const drawerContact = crm.contact(drawerContactId ?? undefined);

  const overlayTitle = (shown: CrmOverlay) => {
    if (shown.kind === 'deal') return crm.deal(shown.dealId)?.title ?? 'Deal';
    if (shown.kind === 'company') return crm.company(shown.companyId)?.name ?? 'Company';
    return `New ${shown.create}`;
  };

  return (
    <div className={`crm-module theme-${theme}`}>
      <CrmShell
        section={section}
        onSection={setSection}
        nav={nav}
        theme={theme}
        onToggleTheme={toggleTheme}
        onExit={onExit}
        account={crmAccount(account, crm.owner(CURRENT_OWNER_ID))}
      >
        <CrmPendingPage title={SECTION_TITLES[section]} />
      </CrmShell>
      {drawerContact && <CrmPendingOverlay title={drawerContact.name} onClose={closeDrawer} />}
      {overlay && <CrmPendingOverlay title={overlayTitle(overlay)} onClose={closeOverlay} />}
    </div>
  );
}
