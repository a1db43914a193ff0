import { useCallback, useMemo } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
import type { Customer } from '../model/Customer';
import { CustomerAvatar } from './CustomerAvatar';
import { CustomerStatusBadge } from './CustomerStatusBadge';

/** `counting`: the invoice counts are not known yet, and show as dashes. */
export function CustomerTable({ rows, counting, onOpen }: { rows: readonly Customer[]; counting: boolean; onOpen: (id: string) => void }) {
  const { t } = useT('customers');
  const columns = useMemo<SectionColumn<Customer>[]>(
    () => [
      {
        key: 'customer',
        header: t('table.customer'),
        cell: (customer) => (
          <div className="cus-identity">
            <CustomerAvatar name={customer.name} />
            <div>
              <strong>{customer.name}</strong>
              <small>{customer.company || customer.email}</small>
            </div>
          </div>
        ),
      },
      { key: 'company', header: t('table.company'), cellClassName: 'cus-regular', cell: (customer) => customer.company || '—' },
      {
        key: 'contact',
        header: t('table.contact'),
        cell: (customer) => (
          <>
            {customer.email && (
              <a className="cus-mail" href={`mailto:${customer.email}`} onClick={(event) => event.stopPropagation()}>
                {customer.email}
              </a>
            )}
            <small className="cus-muted">{customer.phone}</small>
          </>
        ),
      },
      { key: 'city', header: t('table.city'), cellClassName: 'cus-regular', cell: (customer) => customer.location },
      { key: 'invoices', header: t('table.invoices'), className: 'cus-num', cell: (customer) => (counting ? '—' : customer.totalInvoices) },
      { key: 'status', header: t('table.status'), cell: (customer) => <CustomerStatusBadge status={customer.status} /> },
      {
        key: 'actions',
        header: t('table.actions'),
        className: 'cus-actions-column',
        cell: (customer) => (
          <button
            type="button"
            className="cus-row-action"
            onClick={(event) => {
              event.stopPropagation();
              onOpen(customer.id);
            }}
          >
            {t('table.view')}
          </button>
        ),
      },
    ],
    [t, counting, onOpen],
  );
  const open = useCallback((customer: Customer) => onOpen(customer.id), [onOpen]);
  return <SectionTable className="cus-table" rowClassName="cus-clickable" rows={rows} columns={columns} rowKey={(customer) => customer.id} onActivate={open} />;
}
