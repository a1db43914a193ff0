import { useT } from '../../../core/i18n/useT';
import { SectionModal, type SectionDialogProps } from '../../../core/section/SectionModal';

export type InvoiceModalProps = SectionDialogProps;

/** The invoices' modal frame. */
export function InvoiceModal(props: InvoiceModalProps) {
  const { t } = useT('invoices');
  return <SectionModal prefix="inv" closeLabel={t('modal.close')} {...props} />;
}
