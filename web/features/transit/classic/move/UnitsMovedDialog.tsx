import { Printer } from 'lucide-react';
import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ClassicModal } from '../../../../core/classic/ClassicModal';
import { plural } from './pluralUnits';
import type { MoveToTransitState } from './useMoveToTransit';

export function UnitsMovedDialog({ move }: { move: MoveToTransitState }) {
  const result = move.result;
  if (!result) return null;
  return (
    <ClassicModal
      title="Units Moved to Transit"
      footer={
        <>
          <button type="button" className={SECONDARY_BUTTON} disabled={move.generating} onClick={() => void move.printReceipt()}>
            <Printer size={16} aria-hidden="true" />
            {move.generating ? 'Generating...' : 'Print Transit Receipt'}
          </button>
          <button type="button" className={PRIMARY_BUTTON} onClick={move.done}>
            Done
          </button>
        </>
      }
    >
      <h2 className="text-lg font-semibold text-slate-900">Units Moved to Transit</h2>
      <p className="text-sm text-slate-600">{`Moved ${plural(result.quantity, 'unit')} of "${result.productName}" to ${result.locationName}.`}</p>
      {move.receiptError && (
        <div role="alert" className={ERROR_BOX}>
          {move.receiptError}
        </div>
      )}
    </ClassicModal>
  );
}
