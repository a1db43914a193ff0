import { Eye } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { ReturnRecord } from '../model/ReturnRecord';
import { returnReasonLabel, returnStatusKey } from '../model/returnLabels';
import { returnValue } from '../rules/returnValue';
import { ResolutionChip, ReturnStatusBadge } from './ReturnBadges';
import { formatReturnDate } from './returnFormats';

export function ReturnTable({ rows, onOpen }: { rows: readonly ReturnRecord[]; onOpen: (id: string) => void }) {
  const { t } = useT('returns');
  return (
    <div className="table-wrap">
      <table className="ret-table">
        <thead>
          <tr>
            <th>{t('page.table.return')}</th>
            <th>{t('page.table.invoiceCustomer')}</th>
            <th>{t('page.table.product')}</th>
            <th>{t('page.table.resolution')}</th>
            <th className="ret-num">{t('page.table.value')}</th>
            <th>{t('page.table.status')}</th>
            <th className="ret-actions-column">{t('page.table.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((record) => (
            <tr key={record.id} className="ret-clickable" onClick={() => onOpen(record.id)}>
              <td>
                <strong className="mono">{record.number}</strong>
                <small>{formatReturnDate(record.createdAt)}</small>
              </td>
              <td>
                <strong>{record.customerName}</strong>
                <small className="mono">{record.invoiceNumber}</small>
              </td>
              <td>
                <strong>{record.productName}</strong>
                <small>
                  {t('page.table.returnedOf', { returned: record.returnedQuantity, purchased: record.purchasedQuantity })} · {returnReasonLabel(record.reason)}
                </small>
              </td>
              <td>
                <ResolutionChip resolution={record.resolution} />
                {record.resolution === 'Exchange' && record.replacementProductName && <small>→ {record.replacementProductName}</small>}
              </td>
              <td className="ret-num">{usdFormatter.format(returnValue(record))}</td>
              <td>
                <ReturnStatusBadge status={record.status} />
              </td>
              <td className="ret-actions-column" onClick={(event) => event.stopPropagation()}>
                <button type="button" className="ret-row-action" onClick={() => onOpen(record.id)}>
                  <Eye size={14} aria-hidden="true" />
                  {t('page.table.view')}
                </button>
                {record.status !== 'Complete' && <small>{t(`page.nextStep.${returnStatusKey(record.status)}`)}</small>}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
