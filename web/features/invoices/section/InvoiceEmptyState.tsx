import { FileSearch, FilePlus2 } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { SectionEmptyState } from '../../../core/section/SectionEmptyState';

export function InvoiceEmptyState({ none, onNewInvoice, onClear }: { none: boolean; onNewInvoice: () => void; onClear: () => void }) {
  const { t } = useT('invoices');
  return (
    <SectionEmptyState icon={<FileSearch size={28} aria-hidden="true" />} titleAs="h2" title={none ? t('empty.none') : t('empty.noMatch')} hint={none ? t('empty.noneHint') : t('empty.noMatchHint')}>
      {none ? (
        <button type="button" className="button button--primary" onClick={onNewInvoice}>
          <FilePlus2 size={16} aria-hidden="true" />
          {t('page.newInvoice')}
        </button>
      ) : (
        <button type="button" className="button button--secondary" onClick={onClear}>
          {t('filters.clear')}
        </button>
      )}
    </SectionEmptyState>
  );
}
