import { ArrowRight, FileText, Search } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { Invoice } from '../../invoices/index';
import { formatReturnDate } from '../section/returnFormats';
import { RETURN_PICKER_LIMIT, returnInvoiceCandidates } from './returnInvoiceCandidates';

export function InvoiceStep({ invoices, query, onQuery, onChoose }: { invoices: readonly Invoice[]; query: string; onQuery: (query: string) => void; onChoose: (invoice: Invoice) => void }) {
  const { t } = useT('returns');
  const candidates = returnInvoiceCandidates(invoices, query);
  const shown = candidates.slice(0, RETURN_PICKER_LIMIT);
  const limited = candidates.length > RETURN_PICKER_LIMIT;
  return (
    <div className="ret-step">
      <label className="ret-search ret-search--wide">
        <Search size={16} aria-hidden="true" />
        <input
          type="search"
          autoFocus
          aria-label={t('wizard.invoiceStep.search')}
          placeholder={t('wizard.invoiceStep.searchPlaceholder')}
          value={query}
          onChange={(event) => onQuery(event.target.value)}
        />
      </label>
      {limited && (
        <p className="ret-muted">
          {query.trim()
            ? t('wizard.invoiceStep.limitedMatches', { limit: RETURN_PICKER_LIMIT, total: candidates.length })
            : t('wizard.invoiceStep.limitedRecent', { limit: RETURN_PICKER_LIMIT })}
        </p>
      )}
      {shown.length === 0 ? (
        <p className="ret-muted">{t('wizard.invoiceStep.none')}</p>
      ) : (
        <ul className="ret-invoice-picker">
          {shown.map((invoice) => (
            <li key={invoice.id}>
              <button type="button" onClick={() => onChoose(invoice)}>
                <span className="ret-doc-icon">
                  <FileText size={16} aria-hidden="true" />
                </span>
                <span>
                  <strong className="mono">{invoice.number}</strong>
                  <small>{[invoice.customerName, formatReturnDate(invoice.invoiceDate), t('wizard.invoiceStep.items', { count: invoice.lines.length })].join(' · ')}</small>
                </span>
                <span className="ret-num">{usdFormatter.format(invoice.total)}</span>
                <ArrowRight size={16} aria-hidden="true" />
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
