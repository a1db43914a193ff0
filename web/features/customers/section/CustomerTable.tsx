import { useT } from '../../../core/i18n/useT';
import type { Customer } from '../model/Customer';
import { CustomerAvatar } from './CustomerAvatar';
import { CustomerStatusBadge } from './CustomerStatusBadge';

export function CustomerTable({ rows, onOpen }: { rows: readonly Customer[]; onOpen: (id: string) => void }) {
  const { t } = useT('customers');
  return (
    <div className="table-wrap">
      <table className="cus-table">
        <thead>
          <tr>
            <th>{t('table.customer')}</th>
            <th>{t('table.company')}</th>
            <th>{t('table.contact')}</th>
            <th>{t('table.city')}</th>
            <th className="cus-num">{t('table.invoices')}</th>
            <th>{t('table.status')}</th>
            <th className="cus-actions-column">{t('table.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((customer) => (
            <tr key={customer.id} className="cus-clickable" onClick={() => onOpen(customer.id)}>
              <td>
                <div className="cus-identity">
                  <CustomerAvatar name={customer.name} />
                  <div>
                    <strong>{customer.name}</strong>
                    <small>{customer.company || customer.email}</small>
                  </div>
                </div>
              </td>
              <td className="cus-regular">{customer.company || '—'}</td>
              <td>
                {customer.email && (
                  <a className="cus-mail" href={`mailto:${customer.email}`} onClick={(event) => event.stopPropagation()}>
                    {customer.email}
                  </a>
                )}
                <small className="cus-muted">{customer.phone}</small>
              </td>
              <td className="cus-regular">{customer.location}</td>
              <td className="cus-num">{customer.totalInvoices}</td>
              <td>
                <CustomerStatusBadge status={customer.status} />
              </td>
              <td className="cus-actions-column">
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
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
