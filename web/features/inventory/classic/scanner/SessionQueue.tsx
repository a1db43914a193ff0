import { createProduct, uploadProductImage } from '../api/classicProductsApi';
import { SECONDARY_BUTTON, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import { commitQueueItem, imageWarningText } from './commitQueueItem';
import { useIcecatSession } from './useIcecatSession';
import { conditionLabel, type QueueStatus, type ScannerQueueItem } from './warehouseConditions';

const CHIPS: Record<QueueStatus, { text: string; className: string }> = {
  draft: { text: 'Draft', className: 'bg-slate-100 text-slate-700' },
  committing: { text: 'Committing…', className: 'bg-amber-100 text-amber-800' },
  committed: { text: 'Committed', className: 'bg-green-100 text-green-800' },
  error: { text: 'Error', className: 'bg-red-100 text-red-800' },
};

export const queueItemTitle = (item: ScannerQueueItem) =>
  [item.catalog.brand.trim(), item.catalog.title.trim()].filter(Boolean).join(' — ') || 'Untitled item';

function QueueItemRow({ item }: { item: ScannerQueueItem }) {
  const session = useIcecatSession();
  const title = queueItemTitle(item);
  const chip = CHIPS[item.status];
  const codes = [item.catalog.gtin && `GTIN ${item.catalog.gtin}`, item.catalog.mpn && `MPN ${item.catalog.mpn}`].filter(Boolean).join(' · ');
  const commitText = item.status === 'error' ? 'Retry commit' : 'Commit';

  const commit = async () => {
    session.commitStarted(item.id);
    try {
      const result = await commitQueueItem(item, { createProduct, uploadProductImage });
      session.commitSucceeded(item.id, result.productId, imageWarningText(result.imageErrors, result.imagesAttempted));
    } catch (failure) {
      session.commitFailed(item.id, failure instanceof Error ? failure.message : 'Failed to commit the item to inventory.');
    }
  };

  return (
    <li aria-label={title} className="flex flex-col gap-1 rounded-lg border border-slate-200 p-3">
      <div className="flex min-w-0 items-center gap-2">
        <span className="truncate font-medium text-slate-900">{title}</span>
        <span className={`rounded-full px-2 py-0.5 text-xs font-medium ${chip.className}`}>{chip.text}</span>
      </div>
      {codes && <p className="text-xs text-slate-500">{codes}</p>}
      <p className="text-sm text-slate-700">{`${conditionLabel(item.condition.condition)} · Qty ${item.condition.quantity}`}</p>
      {item.status === 'error' && (
        <p role="alert" className="text-sm text-red-600">
          {item.error}
        </p>
      )}
      {item.status === 'committed' && (
        <>
          <p className="text-sm text-green-700">{`Product ID: ${item.committedProductId}`}</p>
          {item.imageWarning && (
            <p role="status" className="text-sm text-amber-700">
              {item.imageWarning}
            </p>
          )}
        </>
      )}
      {(item.status === 'draft' || item.status === 'error') && (
        <div className="flex gap-2">
          <button type="button" className={SMALL_BUTTON} aria-label={`${commitText} ${title} to inventory`} onClick={() => void commit()}>
            {commitText}
          </button>
          <button
            type="button"
            className={SECONDARY_BUTTON}
            aria-label={`Remove ${title} from the session queue`}
            onClick={() => session.removeFromQueue(item.id)}
          >
            Remove
          </button>
        </div>
      )}
    </li>
  );
}

export function SessionQueue() {
  const { queue } = useIcecatSession();
  return (
    <section aria-label="Session queue" className="flex flex-col gap-3 rounded-xl border border-slate-200 bg-white p-5 shadow-sm">
      <h2 className="text-lg font-semibold text-slate-900">{`Session queue (${queue.length})`}</h2>
      {queue.length === 0 ? (
        <p className="text-sm text-slate-500">No items queued yet.</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {queue.map((item) => (
            <QueueItemRow key={item.id} item={item} />
          ))}
        </ul>
      )}
    </section>
  );
}
