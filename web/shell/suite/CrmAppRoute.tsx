import { useNavigate } from 'react-router-dom';
import { useAccountSummary } from '../../core/account/useAccountSummary';
import { CrmApp } from '../../features/crm';

/** The element of /suite/crm, signed in: the CRM with the shared account and a way back to the launcher. */
export function CrmAppRoute() {
  const navigate = useNavigate();
  const account = useAccountSummary();
  return <CrmApp onExit={() => navigate('/dashboard')} account={account} />;
}
