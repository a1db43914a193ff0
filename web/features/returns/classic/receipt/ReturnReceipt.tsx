import { formatDate } from '../../../../core/dates/formatDate';
import { formatDateTime } from '../../../../core/dates/formatDateTime';
import { exchangeDifference, formatClassicUsd, priceDifferenceText } from '../page/classicReturnRules';
import { merchandiseStatusLabel, type ClassicReturnReceiptRecord } from '../page/classicReturnTypes';

export interface ReturnReceiptProps {
  record: ClassicReturnReceiptRecord;
  copyLabel: string;
  showInternalNotes: boolean;
}

const SHORT_DATE: Intl.DateTimeFormatOptions = { month: 'short', day: 'numeric', year: 'numeric' };

function Box({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section className="ret-receipt-box">
      <h3>{title}</h3>
      {children}
    </section>
  );
}

/** The receipt's body, the same on both copies but for the internal notes. */
export function ReturnReceipt({ record, copyLabel, showInternalNotes }: ReturnReceiptProps) {
  const exchange = record.action_type === 'exchange';
  const line = record.line_item;
  const item = exchange ? record.exchange_item : null;
  const customerNotes = [record.return_reason, record.condition_notes].filter((text) => text?.trim()).join('\n\n');
  const difference = item ? priceDifferenceText(exchangeDifference(item.unit_price, item.exchange_quantity, line.unit_price, line.return_quantity)) : '';
  const rows = [{ name: `${line.product_name} (Returned)`, quantity: line.return_quantity, unit: line.unit_price }];
  if (item) rows.push({ name: `${item.product_name} (Replacement)`, quantity: item.exchange_quantity, unit: item.unit_price });

  return (
    <article className="ret-receipt">
      <header className="ret-receipt-head">
        <div>
          <h2>{exchange ? 'Exchange Receipt' : 'Return Receipt'}</h2>
          <p>{copyLabel}</p>
        </div>
        <div className="ret-receipt-number">
          <strong>{record.return_number}</strong>
          <span>{formatDateTime(record.created_at)}</span>
        </div>
      </header>
      <div className="ret-receipt-grid">
        <Box title="Original Invoice">
          <p>{record.invoice_number}</p>
          <p>Invoice Date: {formatDate(record.invoice_date, SHORT_DATE)}</p>
        </Box>
        <Box title={exchange ? 'Exchange Status' : 'Return Status'}>
          <p>{merchandiseStatusLabel(record.merchandise_status)}</p>
        </Box>
        <Box title="Customer">
          <p>{record.customer.name}</p>
          {record.customer.email && <p>{record.customer.email}</p>}
          {record.customer.phone && <p>{record.customer.phone}</p>}
          {record.customer.address && <p className="whitespace-pre-line">{record.customer.address}</p>}
        </Box>
        <Box title="Returned Item">
          <p>{line.product_name}</p>
          <p>Product ID: {line.product_id}</p>
          <p>Qty Returned: {line.return_quantity}</p>
        </Box>
        {item && (
          <Box title="Replacement Item">
            <p>{item.product_name}</p>
            <p>Product ID: {item.product_id}</p>
            {item.sku && <p>SKU: {item.sku}</p>}
            <p>Qty Issued: {item.exchange_quantity}</p>
            <p>No monetary returns.</p>
          </Box>
        )}
      </div>
      <table className="ret-receipt-table">
        <thead>
          <tr>
            <th>Item</th>
            <th>Qty</th>
            <th>Unit</th>
            <th>Amount</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.name}>
              <td>{row.name}</td>
              <td>{row.quantity}</td>
              <td>{formatClassicUsd(row.unit)}</td>
              <td>{formatClassicUsd(row.quantity * row.unit)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {item && (
        <Box title="Price Difference">
          <p>{difference}</p>
          <p>No monetary returns.</p>
        </Box>
      )}
      {customerNotes && (
        <Box title="Customer / Condition Notes">
          <p className="whitespace-pre-line">{customerNotes}</p>
        </Box>
      )}
      {showInternalNotes && record.internal_notes?.trim() && (
        <Box title="Internal Notes">
          <p className="whitespace-pre-line">{record.internal_notes}</p>
        </Box>
      )}
      <footer className="ret-receipt-footer">
        <span>Processed by: {record.created_by}</span>
        <span>Keep this for your records.</span>
      </footer>
    </article>
  );
}
