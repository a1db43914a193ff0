import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionModal } from '../../../core/section/SectionModal';

export interface ReturnModalProps {
  eyebrow: string;
  title: string;
  onClose: () => void;
  children: ReactNode;
  footer?: ReactNode;
  wide?: boolean;
}

/** The returns section's dialog frame. */
export function ReturnModal(props: ReturnModalProps) {
  const { t } = useT('returns');
  return <SectionModal prefix="ret" closeLabel={t('close')} {...props} />;
}
