import type { AccountSummary } from '../../../core/account/AccountSummary';
import { FailureBoundary } from '../../../core/ui/FailureBoundary';
import { CrmProvider } from '../data/CrmProvider';
import { CrmFailure } from './CrmFailure';
import { CrmSectionSwitch } from './CrmSectionSwitch';
import '../../../styles/crm/crm.css';

interface CrmAppProps {
  onExit?: () => void;
  account?: AccountSummary;
}

/** The CRM keeps every record in this computer's storage and makes no request. */
export function CrmApp({ onExit, account }: CrmAppProps) {
  return (
    <FailureBoundary fallback={(retry) => <CrmFailure account={account} onExit={onExit} onRetry={retry} />}>
      <CrmProvider>
        <CrmSectionSwitch onExit={onExit} account={account} />
      </CrmProvider>
    </FailureBoundary>
  );
}
