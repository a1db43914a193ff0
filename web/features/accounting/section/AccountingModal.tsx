import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionModal } from '../../../core/section/SectionModal';

export interface AccountingModalProps {
  eyebrow: string;
  title: string;
  /** Left out while the dialog must stay open. */
  onClose?: () => void;
  children: ReactNode;
  footer?: ReactNode;
  size?: 'xl';
  initialFocus?: string;
}

export function AccountingModal({ eyebrow, title, onClose, children, footer, size, initialFocus }: AccountingModalProps) {
  const { t } = useT('accounting');
  return (
    <SectionModal prefix="acc" portal eyebrow={eyebrow} title={title} closeLabel={t('close')} onClose={onClose} footer={footer} wide={size === 'xl'} initialFocus={initialFocus}>
      {children}
    </SectionModal>
  );
}
