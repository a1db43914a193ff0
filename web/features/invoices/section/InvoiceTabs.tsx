import { useT } from '../../../core/i18n/useT';
import { InfoHint } from '../../../core/ui/InfoHint';
import { INVOICE_STATUSES } from '../model/InvoiceStatus';
import type { InvoiceFilters } from '../rules/InvoiceFilters';
import { invoiceStatusHint } from '../rules/invoiceStatusHint';
import { invoiceStatusLabel } from '../rules/invoiceLabels';
import type { InvoiceStatusCounts } from '../rules/invoiceStatusCounts';

const TABS = ['All', ...INVOICE_STATUSES] as const;

export function InvoiceTabs({ status, counts, onStatus }: { status: InvoiceFilters['status']; counts: InvoiceStatusCounts; onStatus: (status: InvoiceFilters['status']) => void }) {
  const { t } = useT('invoices');
  return (
    <div className="inv-tabs-row">
      <div className="inv-segmented" role="tablist" aria-label={t('tabs.aria')}>
        {TABS.map((tab) => (
          <button
            key={tab}
            type="button"
            role="tab"
            aria-selected={status === tab}
            className={status === tab ? 'active' : undefined}
            title={tab === 'All' ? undefined : invoiceStatusHint(tab)}
            onClick={() => onStatus(tab)}
          >
            {tab === 'All' ? t('tabs.all') : invoiceStatusLabel(tab)} <b>{counts[tab]}</b>
          </button>
        ))}
      </div>
      <InfoHint label={t('tabs.hintLabel')} text={t('tabs.hintText')} />
    </div>
  );
}
