import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionModal } from '../../../core/section/SectionModal';

export interface TransitModalProps {
  title: string;
  eyebrow: string;
  onClose: () => void;
  wide?: boolean;
  children: ReactNode;
  footer?: ReactNode;
}

/** The transit screens' dialog frame. */
export function TransitModal(props: TransitModalProps) {
  const { t } = useT('transit');
  return <SectionModal prefix="transit" closeLabel={t('close')} {...props} />;
}
