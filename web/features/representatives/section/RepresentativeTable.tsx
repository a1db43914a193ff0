import { Pencil } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { Representative } from '../model/Representative';
import type { RepresentativeRow } from '../model/representativesCsv';
import { repRoleLabel } from '../model/repRoleLabel';
import { AttainmentBar } from './AttainmentBar';
import { RepresentativeAvatar } from './RepresentativeAvatar';
import { RepresentativeStatusBadge } from './RepresentativeStatusBadge';
import { repDaysAgo } from './repDaysAgo';
import { repUsd } from './repMoney';

interface Props {
  rows: readonly RepresentativeRow[];
  onOpen: (representative: Representative) => void;
  onEdit: (representative: Representative) => void;
}

export function RepresentativeTable({ rows, onOpen, onEdit }: Props) {
  const { t } = useT('representatives');
  return (
    <div className="table-wrap">
      <table className="rep-table">
        <thead>
          <tr>
            <th>{t('table.representative')}</th>
            <th>{t('table.role')}</th>
            <th title={t('table.salesTitle')}>{t('table.sales')}</th>
            <th>{t('table.invoices')}</th>
            <th>{t('table.targetProgress')}</th>
            <th>{t('table.commission')}</th>
            <th>{t('table.lastSale')}</th>
            <th>{t('table.status')}</th>
            <th className="rep-actions-column">{t('table.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map(({ representative: r, metrics: m }) => (
            <tr key={r.id} className="rep-clickable" onClick={() => onOpen(r)}>
              <td>
                <div className="rep-person">
                  <RepresentativeAvatar name={r.name} />
                  <div>
                    <strong>{r.name}</strong>
                    <small>{r.email || r.phone || t('table.noContact')}</small>
                  </div>
                </div>
              </td>
              <td>{repRoleLabel(r.role)}</td>
              <td>
                <strong>{repUsd(m.sales)}</strong>
                <small>{t('table.netExclTax')}</small>
                {m.outstanding > 0 && <small className="rep-warn">{t('table.unpaid', { amount: repUsd(m.outstanding) })}</small>}
              </td>
              <td>{m.invoiceCount}</td>
              <td>
                <AttainmentBar attainment={m.attainment} />
              </td>
              <td>
                <strong>{repUsd(m.commission)}</strong>
                <small>{m.commissionRate === null ? t('table.rateChanged') : t('table.rate', { rate: m.commissionRate })}</small>
              </td>
              <td>{repDaysAgo(m.lastSaleAt)}</td>
              <td>
                <RepresentativeStatusBadge status={r.status} />
              </td>
              <td className="rep-actions-column" onClick={(event) => event.stopPropagation()}>
                <div className="rep-row-actions">
                  <button type="button" className="rep-action" onClick={() => onOpen(r)}>
                    {t('table.view')}
                  </button>
                  <button type="button" className="rep-action rep-icon-action" title={t('table.edit')} aria-label={t('table.editAria', { name: r.name })} onClick={() => onEdit(r)}>
                    <Pencil size={14} aria-hidden="true" />
                  </button>
                </div>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
