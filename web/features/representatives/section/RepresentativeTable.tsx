import { Pencil } from 'lucide-react';
import { useCallback, useMemo } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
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
  const columns = useMemo<SectionColumn<RepresentativeRow>[]>(
    () => [
      {
        key: 'representative',
        header: t('table.representative'),
        cell: ({ representative: r }) => (
          <div className="rep-person">
            <RepresentativeAvatar name={r.name} />
            <div>
              <strong>{r.name}</strong>
              <small>{r.email || r.phone || t('table.noContact')}</small>
            </div>
          </div>
        ),
      },
      { key: 'role', header: t('table.role'), cell: ({ representative: r }) => repRoleLabel(r.role) },
      {
        key: 'sales',
        header: t('table.sales'),
        headerTitle: t('table.salesTitle'),
        cell: ({ metrics: m }) => (
          <>
            <strong>{repUsd(m.sales)}</strong>
            <small>{t('table.netExclTax')}</small>
            {m.outstanding > 0 && <small className="rep-warn">{t('table.unpaid', { amount: repUsd(m.outstanding) })}</small>}
          </>
        ),
      },
      { key: 'invoices', header: t('table.invoices'), cell: ({ metrics: m }) => m.invoiceCount },
      { key: 'target', header: t('table.targetProgress'), cell: ({ metrics: m }) => <AttainmentBar attainment={m.attainment} /> },
      {
        key: 'commission',
        header: t('table.commission'),
        cell: ({ metrics: m }) => (
          <>
            <strong>{repUsd(m.commission)}</strong>
            <small>{m.commissionRate === null ? t('table.rateChanged') : t('table.rate', { rate: m.commissionRate })}</small>
          </>
        ),
      },
      { key: 'lastSale', header: t('table.lastSale'), cell: ({ metrics: m }) => repDaysAgo(m.lastSaleAt) },
      { key: 'status', header: t('table.status'), cell: ({ representative: r }) => <RepresentativeStatusBadge status={r.status} /> },
      {
        key: 'actions',
        header: t('table.actions'),
        className: 'rep-actions-column',
        actions: true,
        cell: ({ representative: r }) => (
          <div className="rep-row-actions">
            <button type="button" className="rep-action" onClick={() => onOpen(r)}>
              {t('table.view')}
            </button>
            <button type="button" className="rep-action rep-icon-action" title={t('table.edit')} aria-label={t('table.editAria', { name: r.name })} onClick={() => onEdit(r)}>
              <Pencil size={14} aria-hidden="true" />
            </button>
          </div>
        ),
      },
    ],
    [t, onOpen, onEdit],
  );
  const open = useCallback((row: RepresentativeRow) => onOpen(row.representative), [onOpen]);
  return <SectionTable className="rep-table" rowClassName="rep-clickable" rows={rows} columns={columns} rowKey={(row) => row.representative.id} onActivate={open} />;
}
