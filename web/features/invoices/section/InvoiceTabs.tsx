import { useT } from '../../../core/i18n/useT';
import { SectionTabs } from '../../../core/section/SectionTabs';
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
      <SectionTabs
        className="inv-segmented"
        label={t('tabs.aria')}
        tabs={TABS.map((tab) =>
          tab === 'All' ? { value: tab, label: t('tabs.all'), count: counts[tab] } : { value: tab, label: invoiceStatusLabel(tab), count: counts[tab], title: invoiceStatusHint(tab) },
        )}
        selected={status}
        onSelect={onStatus}
      />
      <InfoHint label={t('tabs.hintLabel')} text={t('tabs.hintText')} />
    </div>
  );
}
