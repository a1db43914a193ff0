import type { AccountSummary } from '../../../core/account/AccountSummary';
import { CrmProvider } from '../data/CrmProvider';
import { CrmSectionSwitch } from './CrmSectionSwitch';
import '../crm.css';

interface CrmAppProps {
  onExit?: () => void;
  account?: AccountSummary;
}

/** The CRM keeps every record in this computer's storage and makes no request. */
export function CrmApp({ onExit, account }: CrmAppProps) {
  return (
    <CrmProvider>
      <CrmSectionSwitch onExit={onExit} account={account} />
    </CrmProvider>
  );
}
