import { ERROR_BOX, FOCUS_RING, PRIMARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { formatDateTime } from '../../../../core/dates/formatDateTime';
import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';
import { FIELD, FIELD_LABEL } from '../../../../core/classic/classicPageStyles';
import { TransitPanel } from './TransitPanel';
import type { useMovementHistory } from './useMovementHistory';

interface MovementHistoryPanelProps {
  history: ReturnType<typeof useMovementHistory>;
  endpointName: (endpoint: string) => string;
  printingRowId: string | null;
  onPrintRow: (movement: ClassicTransitMovement) => void;
}

const HEADINGS = ['When', 'From', 'To', 'Quantity', 'By', 'Receipt'];

export function MovementHistoryPanel({ history, endpointName, printingRowId, onPrintRow }: MovementHistoryPanelProps) {
  return (
    <TransitPanel title="Movement History" hint="View every transit movement for a product, newest first.">
      <form
        className="flex flex-wrap items-end gap-3"
        onSubmit={(event) => {
          event.preventDefault();
          history.view();
        }}
      >
        <label className={`${FIELD_LABEL} flex-1`}>
          Product ID
          <input className={FIELD} placeholder="Example: prod_123" value={history.productIdText} onChange={(event) => history.setProductIdText(event.target.value)} />
        </label>
        <button type="submit" className={`${PRIMARY_BUTTON} ${FOCUS_RING}`} disabled={history.loading}>
          {history.loading ? 'Loading...' : 'View History'}
        </button>
      </form>
      {history.error ? (
        <p role="alert" className={ERROR_BOX}>
          {history.error}
        </p>
      ) : history.loaded && history.movements.length === 0 ? (
        <p className="text-sm text-slate-500">No movements recorded for this product yet.</p>
      ) : (
        history.movements.length > 0 && (
          <table className="w-full text-left text-sm">
            <thead className="bg-slate-50 text-xs uppercase text-slate-500">
              <tr>
                {HEADINGS.map((heading) => (
                  <th key={heading} className="px-3 py-2">
                    {heading}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {history.movements.map((movement) => (
                <tr key={movement.movement_id} className="border-t border-slate-100">
                  <td className="px-3 py-2">{formatDateTime(movement.created_at)}</td>
                  <td className="px-3 py-2">{endpointName(movement.source)}</td>
                  <td className="px-3 py-2">{endpointName(movement.destination)}</td>
                  <td className="px-3 py-2">{movement.quantity}</td>
                  <td className="px-3 py-2">{movement.actor}</td>
                  <td className="px-3 py-2">
                    <button
                      type="button"
                      title="Print transit receipt"
                      className={`${SMALL_BUTTON} ${FOCUS_RING}`}
                      disabled={printingRowId === movement.movement_id}
                      onClick={() => onPrintRow(movement)}
                    >
                      {printingRowId === movement.movement_id ? '...' : 'Receipt'}
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        )
      )}
    </TransitPanel>
  );
}
