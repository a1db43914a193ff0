import { Loader2 } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { EmailChoiceBand } from './EmailChoiceBand';
import type { FormCommand } from './InvoiceFormState';

export interface InvoiceFormFooterProps {
  askingEmail: boolean;
  email: string;
  running: FormCommand | null;
  editingDraft: boolean;
  onBack: () => void;
  onSubmit: (command: FormCommand, email?: boolean) => void;
}

/** Save as draft or create; after create, the choice of emailing it. */
export function InvoiceFormFooter({ askingEmail, email, running, editingDraft, onBack, onSubmit }: InvoiceFormFooterProps) {
  const { t } = useT('invoices');
  if (askingEmail) return <EmailChoiceBand email={email} running={running !== null} onBack={onBack} onCreate={(withEmail) => onSubmit('create', withEmail)} />;
  return (
    <footer className="new-invoice__footer">
      <button type="button" className="button button--secondary" disabled={running !== null} onClick={() => onSubmit('draft')}>
        {running === 'draft' && <Loader2 className="invoice-spinner" size={14} aria-hidden="true" />}
        {editingDraft ? t('form.saveDraft') : t('form.saveAsDraft')}
      </button>
      <button type="button" className="button new-invoice-primary" disabled={running !== null} onClick={() => onSubmit('create')}>
        {t('statusConfirm.create')}
      </button>
    </footer>
  );
}
