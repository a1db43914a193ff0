import { useCallback } from 'react';
import { translate } from '../../../core/i18n/translate';
import { currentLocale } from '../../../core/i18n/moduleLanguage';
import type { ShellToastKind } from '../../../core/suite/useShellToast';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { useConfirm } from '../../../core/ui/useConfirm';
import { useRecordActivity } from '../../../core/demo/useRecordActivity';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { productKey } from '../../../core/stock/productKey';
import { TransitError, useTransit } from '../../transit/index';
import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnOutcome, ReturnRecord } from '../model/ReturnRecord';
import type { ReturnTransition } from '../model/ReturnTransition';
import { refundMethodLabel, returnOutcomeKey, returnStatusLabel } from '../model/returnLabels';
import { returnValue } from '../rules/returnValue';
import type { ReturnsData } from './useReturnsData';

const text = (key: string, values?: Record<string, unknown>) => translate('returns', key, values);

function outcomeNote(record: ReturnRecord, outcome: ReturnOutcome | undefined): string {
  if (!outcome) return '';
  return outcome === 'Restocked' ? text('notes.restocked', { quantity: record.returnedQuantity }) : text(`notes.${returnOutcomeKey(outcome)}`);
}

function createdToast(record: ReturnRecord, catalogName: (key: string) => string | undefined): string {
  if (record.resolution === 'Exchange') {
    const product = record.replacementProductName ?? (record.replacementProductId ? catalogName(record.replacementProductId) : undefined) ?? '';
    return text('page.toast.createdExchange', { number: record.number, quantity: record.replacementQuantity ?? 0, product });
  }
  if (record.resolution === 'Refund') {
    const method = refundMethodLabel(record.refundMethod ?? 'Original payment method');
    return text('page.toast.createdRefund', { number: record.number, amount: usdFormatter.format(record.refundAmount ?? returnValue(record)), method });
  }
  return text('page.toast.createdCredit', { number: record.number, amount: usdFormatter.format(returnValue(record)), customer: record.customerName });
}

/** What the section does for the wizard and the drawer: writes, toasts, activity and the repair move. */
export function useReturnActions(data: ReturnsData, show: (message: string, kind?: ShellToastKind) => void, onCreated: (record: ReturnRecord) => void) {
  const transit = useTransit();
  const confirm = useConfirm();
  const record = useRecordActivity();

  const create = useCallback(
    async (input: NewReturnInput) => {
      const created = await data.create(input);
      onCreated(created);
      void transit.refresh();
      show(createdToast(created, (key) => data.catalog.find((product) => productKey(product) === key)?.name));
      record(text('activity.received'), created.number);
    },
    [data, onCreated, transit, show, record],
  );

  const moveToRepair = useCallback(
    async (done: ReturnRecord, locationId: string, locationName: string) => {
      const units = { number: done.number, quantity: done.returnedQuantity, product: done.productName };
      for (;;) {
        try {
          await transit.move({ tenant_inventory_id: done.productId, source: INVENTORY_ENDPOINT, destination: locationId, quantity: done.returnedQuantity });
          show(text('page.toast.sentToRepair', { ...units, location: locationName }));
          return;
        } catch (failure) {
          const reason = failure instanceof TransitError ? failure.message : text('page.toast.repairFailedFallback');
          const again = await confirm({
            title: text('page.repairRetry.title'),
            message: text('page.repairRetry.message', { ...units, reason }),
            confirmLabel: text('page.repairRetry.confirm'),
            cancelLabel: text('page.repairRetry.cancel'),
          });
          if (!again) {
            show(text('page.toast.repairFailed', { number: done.number, reason }), 'error');
            return;
          }
        }
      }
    },
    [transit, show, confirm],
  );

  const step = useCallback(
    async (target: ReturnRecord, transition: ReturnTransition) => {
      const { outcome } = transition;
      if (outcome === 'Written off') {
        const sure = await confirm({
          title: text('drawer.writeOff.title', { number: target.number }),
          message: text('drawer.writeOff.message'),
          confirmLabel: text('drawer.writeOff.confirm'),
          tone: 'danger',
        });
        if (!sure) return;
      }
      let repair: { id: string; name: string } | undefined;
      if (outcome === 'Sent to repair') {
        if (transit.status !== 'ready') {
          show(text('page.toast.transitNotReady'), 'error');
          return;
        }
        const location = transit.locations.find((each) => each.is_builtin) ?? transit.locations[0];
        if (!location) {
          show(text('page.toast.noTransitLocation'), 'error');
          return;
        }
        repair = { id: location.id, name: location.name };
      }
      const moved = await data.transition(target.id, transition.to, { outcome, note: outcomeNote(target, outcome) });
      if (outcome) record(text(`activity.${returnOutcomeKey(outcome)}`), moved.number);
      if (repair) return moveToRepair(moved, repair.id, repair.name);
      if (outcome === 'Restocked') {
        void transit.refresh();
        show(text('page.toast.restocked', { number: moved.number, quantity: moved.returnedQuantity, product: moved.productName }));
      } else if (outcome === 'Written off') {
        show(text('page.toast.writtenOff', { number: moved.number }));
      } else {
        show(text('page.toast.moved', { number: moved.number, status: returnStatusLabel(transition.to).toLocaleLowerCase(currentLocale()) }));
      }
    },
    [confirm, transit, show, data, record, moveToRepair],
  );

  const hold = useCallback(
    async (target: ReturnRecord) => {
      await data.transition(target.id, 'On hold', { note: text('notes.onHold') });
      show(text('page.toast.onHold', { number: target.number }));
    },
    [data, show],
  );

  const remove = useCallback(
    async (target: ReturnRecord, onRemoved: () => void) => {
      await data.remove(target.id);
      onRemoved();
      void transit.refresh();
      show(text('page.toast.deleted', { number: target.number }));
    },
    [data, transit, show],
  );

  return { create, step, hold, remove };
}
