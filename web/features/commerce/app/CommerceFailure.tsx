import { ArrowLeft, RotateCcw } from 'lucide-react';
import type { CommerceSession } from './CommerceSession';
import { useCommerceTheme } from './useCommerceTheme';

interface CommerceFailureProps {
  session?: CommerceSession;
  onExit?: () => void;
  onRetry: () => void;
}

/** What the app shows when one of its screens failed: what happened and the ways out, never an empty window. */
export function CommerceFailure({ session, onExit, onRetry }: CommerceFailureProps) {
  const [theme] = useCommerceTheme(session);
  return (
    <div className={`ecommerce-module theme-${theme}`}>
      <div className="commerce-failure" role="alert">
        <h1>The e-commerce app couldn’t show this screen</h1>
        <p>Something went wrong while showing it. Try again, or go back to your workspace.</p>
        <div className="commerce-failure-actions">
          <button type="button" className="commerce-button secondary" onClick={onRetry}>
            <RotateCcw size={15} aria-hidden="true" /> Try again
          </button>
          {onExit ? (
            <button type="button" className="commerce-button primary" onClick={onExit}>
              <ArrowLeft size={15} aria-hidden="true" /> Back to Workspace
            </button>
          ) : null}
        </div>
      </div>
    </div>
  );
}
