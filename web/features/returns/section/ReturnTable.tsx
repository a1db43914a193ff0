import { Eye } from 'lucide-react';
import { useCallback, useMemo } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { ReturnRecord } from '../model/ReturnRecord';
import { returnReasonLabel, returnStatusKey } from '../model/returnLabels';
import { returnValue } from '../rules/returnValue';
import { ResolutionChip, ReturnStatusBadge } from './ReturnBadges';
import { formatReturnDate } from './returnFormats';

export function ReturnTable({ rows, onOpen }: { rows: readonly ReturnRecord[]; onOpen: (id: string) => void }) {
  const { t } = useT('returns');
  const columns = useMemo<SectionColumn<ReturnRecord>[]>(
    () => [
      {
        key: 'return',
        header: t('page.table.return'),
        cell: (record) => (
          <>
            <strong className="mono">{record.number}</strong>
            <small>{formatReturnDate(record.createdAt)}</small>
          </>
        ),
      },
      {
        key: 'invoice',
        header: t('page.table.invoiceCustomer'),
        cell: (record) => (
          <>
            <strong>{record.customerName}</strong>
            <small className="mono">{record.invoiceNumber}</small>
          </>
        ),
      },
      {
        key: 'product',
        header: t('page.table.product'),
        cell: (record) => (
          <>
            <strong>{record.productName}</strong>
            <small>
              {t('page.table.returnedOf', { returned: record.returnedQuantity, purchased: record.purchasedQuantity })} · {returnReasonLabel(record.reason)}
            </small>
          </>
        ),
      },
      {
        key: 'resolution',
        header: t('page.table.resolution'),
        cell: (record) => (
          <>
            <ResolutionChip resolution={record.resolution} />
            {record.resolution === 'Exchange' && record.replacementProductName && <small>→ {record.replacementProductName}</small>}
          </>
        ),
      },
      { key: 'value', header: t('page.table.value'), className: 'ret-num', cell: (record) => usdFormatter.format(returnValue(record)) },
      { key: 'status', header: t('page.table.status'), cell: (record) => <ReturnStatusBadge status={record.status} /> },
      {
        key: 'actions',
        header: t('page.table.actions'),
        className: 'ret-actions-column',
        actions: true,
        cell: (record) => (
          <>
            <button type="button" className="ret-row-action" onClick={() => onOpen(record.id)}>
              <Eye size={14} aria-hidden="true" />
              {t('page.table.view')}
            </button>
            {record.status !== 'Complete' && <small>{t(`page.nextStep.${returnStatusKey(record.status)}`)}</small>}
          </>
        ),
      },
    ],
    [t, onOpen],
  );
  const open = useCallback((record: ReturnRecord) => onOpen(record.id), [onOpen]);
  return <SectionTable className="ret-table" rowClassName="ret-clickable" rows={rows} columns={columns} rowKey={(record) => record.id} onActivate={open} />;
}
