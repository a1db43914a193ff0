import { FileSearch, FilePlus2 } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

export function InvoiceEmptyState({ none, onNewInvoice, onClear }: { none: boolean; onNewInvoice: () => void; onClear: () => void }) {
  const { t } = useT('invoices');
  return (
    <div className="empty-state">
      <FileSearch size={28} aria-hidden="true" />
      <h2>{none ? t('empty.none') : t('empty.noMatch')}</h2>
      <p>{none ? t('empty.noneHint') : t('empty.noMatchHint')}</p>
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
    </div>
  );
}
