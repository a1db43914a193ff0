import { FileText } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { useT } from '../../../core/i18n/useT';
import { type Invoice, formatInvoiceDate, invoiceDisplayStatus } from '../../invoices/index';
import { WIZARD_INVOICE_LIMIT, wizardInvoices } from './wizardInvoices';

export interface WizardInvoiceStepProps {
  invoices: readonly Invoice[];
  search: string;
  onSearch: (text: string) => void;
  selectedId: string | null;
  onChoose: (invoice: Invoice | null) => void;
}

export function WizardInvoiceStep({ invoices, search, onSearch, selectedId, onChoose }: WizardInvoiceStepProps) {
  const { t, locale } = useT('waivers');
  const searchRef = useRef<HTMLInputElement>(null);
  useEffect(() => searchRef.current?.focus(), []);
  const matches = wizardInvoices(invoices, search);
  const shown = matches.slice(0, WIZARD_INVOICE_LIMIT);
  const money = new Intl.NumberFormat(locale, { style: 'currency', currency: 'USD' });
  return (
    <>
      <input
        ref={searchRef}
        className="wvr-search"
        type="search"
        aria-label={t('wizard.searchInvoicesLabel')}
        placeholder={t('wizard.searchInvoicesPlaceholder')}
        value={search}
        onChange={(event) => onSearch(event.target.value)}
      />
      {shown.length === 0 ? (
        <p className="wvr-muted">{t('wizard.noInvoices')}</p>
      ) : (
        <ul className="wvr-invoice-picker">
          {shown.map((invoice) => (
            <li key={invoice.id}>
              <button type="button" aria-pressed={invoice.id === selectedId} className={invoice.id === selectedId ? 'wvr-selected-row' : undefined} onClick={() => onChoose(invoice)}>
                <FileText size={16} aria-hidden="true" className="wvr-doc-icon" />
                <span className="wvr-choice-text">
                  <strong className="mono">{invoice.number}</strong>
                  <small>
                    {invoice.customerName} · {formatInvoiceDate(invoice.invoiceDate)} · {t(`invoiceStatus.${invoiceDisplayStatus(invoice).toLowerCase()}`)}
                  </small>
                </span>
                <span>{money.format(invoice.total)}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {matches.length > WIZARD_INVOICE_LIMIT && (
        <p className="wvr-muted">
          {search.trim()
            ? t('wizard.limitMatching', { limit: WIZARD_INVOICE_LIMIT, total: matches.length })
            : t('wizard.limitRecent', { limit: WIZARD_INVOICE_LIMIT })}
        </p>
      )}
      <button type="button" className="wvr-skip" onClick={() => onChoose(null)}>
        {t('wizard.continueWithout')}
      </button>
    </>
  );
}
