import { useState } from 'react';
import type { AccountSummary } from '../../../core/account/AccountSummary';
import { useCrm } from '../data/useCrm';
import { CURRENT_OWNER_ID } from '../model/demoOwners';
import { CompanyDetail } from '../detail/CompanyDetail';
import { ContactDetail } from '../detail/ContactDetail';
import { DealDetail } from '../detail/DealDetail';
import { CreateOverlay } from '../forms/CreateOverlay';
import { CrmActivitiesPage } from '../lists/CrmActivitiesPage';
import { CrmCompaniesPage } from '../lists/CrmCompaniesPage';
import { CrmContactsPage } from '../lists/CrmContactsPage';
import { CrmOverview } from '../overview/CrmOverview';
import { PipelinePage } from '../pipeline/PipelinePage';
import { crmAccount } from './crmAccount';
import type { CrmSection } from './CrmNav';
import { CrmShell } from './CrmShell';
import { useCrmOverlays } from './useCrmOverlays';
import { useCrmTheme } from './useCrmTheme';

interface CrmSectionSwitchProps {
  onExit?: () => void;
  account?: AccountSummary;
}

export function CrmSectionSwitch({ onExit, account }: CrmSectionSwitchProps) {
  const crm = useCrm();
  const [section, setSection] = useState<CrmSection>('overview');
  const { theme, toggleTheme } = useCrmTheme(account);
  const { nav, overlay, closeOverlay, drawerContactId, closeDrawer } = useCrmOverlays();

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
        {section === 'overview' && <CrmOverview nav={nav} onSection={setSection} />}
        {section === 'pipeline' && <PipelinePage nav={nav} />}
        {section === 'contacts' && <CrmContactsPage nav={nav} />}
        {section === 'companies' && <CrmCompaniesPage nav={nav} />}
        {section === 'activities' && <CrmActivitiesPage nav={nav} />}
      </CrmShell>
      <ContactDetail contact={crm.contact(drawerContactId ?? undefined)} nav={nav} onClose={closeDrawer} />
      {overlay?.kind === 'deal' && <DealDetail dealId={overlay.dealId} nav={nav} onClose={closeOverlay} />}
      {overlay?.kind === 'company' && <CompanyDetail companyId={overlay.companyId} nav={nav} onClose={closeOverlay} />}
      {overlay?.kind === 'create' && <CreateOverlay kind={overlay.create} context={overlay.context} onClose={closeOverlay} />}
    </div>
  );
}
