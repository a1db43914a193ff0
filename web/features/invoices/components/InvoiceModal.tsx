import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionModal } from '../../../core/section/SectionModal';

export interface InvoiceModalProps {
  eyebrow: string;
  title: string;
  /** Left out while the dialog must stay open (a choice is running). */
  onClose?: () => void;
  children: ReactNode;
  footer?: ReactNode;
  wide?: boolean;
}

/** The invoices' modal frame. */
export function InvoiceModal(props: InvoiceModalProps) {
  const { t } = useT('invoices');
  return <SectionModal prefix="inv" closeLabel={t('modal.close')} {...props} />;
}
