import { ERROR_BOX, FOCUS_RING, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ConfirmDialog } from '../../../../core/classic/ConfirmDialog';
import { ToastList } from '../../../../core/errors/ToastList';
import { useToasts } from '../../../../core/errors/useToasts';
import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';
import { classicEndpointName } from './classicEndpointName';
import { ClassicMoveForms } from './ClassicMoveForms';
import { receiptOfMovement } from './classicReceipts';
import { MovementHistoryPanel } from './MovementHistoryPanel';
import { overviewProductName } from './overviewProductName';
import { ReceiptReadyPanel } from './ReceiptReadyPanel';
import { TransitContentsPanel } from './TransitContentsPanel';
import { TransitLocationsPanel } from './TransitLocationsPanel';
import { useLocationActions } from './useLocationActions';
import { useMoveForms } from './useMoveForms';
import { useMovementHistory } from './useMovementHistory';
import { useReceiptPrinting } from './useReceiptPrinting';
import { useTransitPageData } from './useTransitPageData';

/** The older transit page: locations, what they hold, moves out of transit, a product's history and receipts. */
export function TransitPage() {
  const toasts = useToasts();
  const { locations, overview, loading, loadError, reload } = useTransitPageData();
  const locationActions = useLocationActions(toasts, reload);
  const history = useMovementHistory();
  const printing = useReceiptPrinting(toasts);
  const moves = useMoveForms({
    locations,
    overview,
    toasts,
    afterMove: (productId) => {
      void reload();
      history.refreshIfShowing(productId);
    },
  });
  const endpointName = (endpoint: string) => classicEndpointName(endpoint, locations);

  const printRow = (movement: ClassicTransitMovement) => {
    const ends = { from: endpointName(movement.source), to: endpointName(movement.destination), productName: overviewProductName(overview, movement.product_id) };
    void printing.printRow(movement.movement_id, receiptOfMovement(movement, ends, new Date()));
  };

  return (
    <div className="flex flex-col gap-6">
      <ToastList toasts={toasts.toasts} onDismiss={toasts.dismiss} />
      <header>
        <h1 className="text-2xl font-bold text-primary-darkest">Transit</h1>
        <p className="text-sm text-slate-600">
          Manage transit locations, move units back to inventory or between locations, and review the movement history for any product. Units held in
          transit are excluded from sellable inventory.
        </p>
      </header>
      {loadError && (
        <div role="alert" className={`${ERROR_BOX} flex items-center justify-between gap-3`}>
          <span>{loadError}</span>
          <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING}`} onClick={() => void reload()}>
            Retry
          </button>
        </div>
      )}
      <TransitLocationsPanel locations={locations} loading={loading} actions={locationActions} />
      <TransitContentsPanel overview={overview} loading={loading} />
      <ClassicMoveForms locations={locations} moves={moves} />
      {moves.pendingReceipt && (
        <ReceiptReadyPanel
          receipt={moves.pendingReceipt}
          generating={printing.generating}
          onPrint={() => void printing.printPending(moves.pendingReceipt!)}
          onDismiss={moves.dismissReceipt}
        />
      )}
      <MovementHistoryPanel history={history} endpointName={endpointName} printingRowId={printing.printingRowId} onPrintRow={printRow} />
      <ConfirmDialog
        isOpen={locationActions.pendingDelete !== null}
        title="Delete transit location"
        message={`Delete transit location "${locationActions.pendingDelete?.name ?? ''}"? This cannot be undone.`}
        confirmLabel="Delete"
        variant="danger"
        isProcessing={locationActions.deleting}
        onConfirm={() => void locationActions.confirmDelete()}
        onCancel={locationActions.cancelDelete}
      />
    </div>
  );
}
