import { ArrowLeft, RotateCcw } from 'lucide-react';
import type { AccountSummary } from '../../../core/account/AccountSummary';
import { useCrmTheme } from './useCrmTheme';

interface CrmFailureProps {
  account?: AccountSummary;
  onExit?: () => void;
  onRetry: () => void;
}

/** What the CRM shows when one of its screens failed: what happened and the ways out, never an empty window. */
export function CrmFailure({ account, onExit, onRetry }: CrmFailureProps) {
  const { theme } = useCrmTheme(account);
  return (
    <div className={`crm-module theme-${theme}`}>
      <div className="crm-failure" role="alert">
        <h1>The CRM couldn’t show this screen</h1>
        <p>Something went wrong while showing it. Your records stay on this computer.</p>
        <div className="crm-failure-actions">
          <button type="button" className="crm-button" onClick={onRetry}>
            <RotateCcw size={15} aria-hidden="true" /> Try again
          </button>
          {onExit && (
            <button type="button" className="crm-button is-primary" onClick={onExit}>
              <ArrowLeft size={15} aria-hidden="true" /> Back to Workspace
            </button>
          )}
        </div>
      </div>
    </div>
  );
}
