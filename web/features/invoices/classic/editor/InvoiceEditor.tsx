import { ERROR_BOX, PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { AdditionalInfoSection } from './AdditionalInfoSection';
import { ChargesSection } from './ChargesSection';
import { CustomerSection } from './CustomerSection';
import { DatesSection } from './DatesSection';
import { LineItemsSection } from './LineItemsSection';
import { PaymentOptionsSection } from './PaymentOptionsSection';
import { ScanSection } from './ScanSection';
import { SummarySection } from './SummarySection';
import { useInvoiceEditor } from './useInvoiceEditor';

interface InvoiceEditorProps {
  invoice?: InvoiceRecord;
  onCancel: () => void;
  onSave: () => void;
}

/** The older create and edit form; its amounts are a preview, the service computes the stored ones. */
export function InvoiceEditor({ invoice, onCancel, onSave }: InvoiceEditorProps) {
  const editor = useInvoiceEditor(invoice, onSave);
  const { editing, saving, errors } = editor;
  return (
    <form className="mx-auto flex max-w-5xl flex-col gap-6" onSubmit={(event) => void editor.submit(event)} noValidate>
      <h1 className="text-2xl font-bold text-primary-darkest">{editing ? 'Edit Invoice' : 'Create Invoice'}</h1>
      <CustomerSection editor={editor} />
      <DatesSection editor={editor} />
      <PaymentOptionsSection editor={editor} />
      <ScanSection editor={editor} />
      <LineItemsSection editor={editor} />
      <ChargesSection editor={editor} />
      <SummarySection editor={editor} />
      <AdditionalInfoSection editor={editor} />
      <div className="flex justify-end gap-3">
        <button type="button" className={SECONDARY_BUTTON} disabled={saving} onClick={onCancel}>
          Cancel
        </button>
        <button type="submit" className={PRIMARY_BUTTON} disabled={saving}>
          {saving ? (editing ? 'Saving...' : 'Creating...') : editing ? 'Save Changes' : 'Create Invoice'}
        </button>
      </div>
      {errors.submit && (
        <div role="alert" className={ERROR_BOX}>
          {errors.submit}
        </div>
      )}
    </form>
  );
}
