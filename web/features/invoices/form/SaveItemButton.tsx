import { Check, Loader2 } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { InvoiceFormLine } from './InvoiceFormLine';
import type { useCustomItemSave } from './useCustomItemSave';

export function SaveItemButton({ line, saves }: { line: InvoiceFormLine; saves: ReturnType<typeof useCustomItemSave> }) {
  const { t } = useT('invoices');
  const error = saves.errorOf(line.id);
  const blankName = line.productName.trim() === '';
  const noPrice = !(line.unitPrice > 0);
  const saving = saves.savingId === line.id;
  const saved = !error && saves.isSaved(line);
  const title = error || (blankName ? t('form.items.saveNeedsDescription') : noPrice ? t('form.items.saveNeedsPrice') : t('form.items.saveHint'));
  return (
    <button
      type="button"
      className={`invoice-save-inline${saved ? ' invoice-save-inline--saved' : ''}`}
      title={title}
      disabled={blankName || noPrice || saves.savingId !== null}
      onClick={() => void saves.save(line)}
    >
      {saving ? (
        <>
          <Loader2 className="invoice-spinner" size={13} aria-hidden="true" />
          {t('form.items.saving')}
        </>
      ) : saved ? (
        <>
          <Check size={13} aria-hidden="true" />
          {t('form.items.saved')}
        </>
      ) : error ? (
        t('form.items.retrySave')
      ) : (
        t('form.items.saveItem')
      )}
    </button>
  );
}
