import { useNavigate } from 'react-router-dom';
import { useAccountSummary } from '../../core/account/useAccountSummary';
import { RequireAuth } from '../RequireAuth';
import { InventoryAppGate } from './InventoryAppGate';

function SignedInInventoryApp() {
  const navigate = useNavigate();
  const session = useAccountSummary();
  return <InventoryAppGate onExit={() => navigate('/dashboard')} session={session} />;
}

/** The element of /suite/inventory. */
export function InventoryAppRoute() {
  return (
    <RequireAuth>
      <SignedInInventoryApp />
    </RequireAuth>
  );
}
