import type { ReactNode } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionModal } from '../../../core/section/SectionModal';

interface Props {
  eyebrow: string;
  title: string;
  onClose: () => void;
  children: ReactNode;
  footer: ReactNode;
}

const LOOK = { eyebrow: 'eyebrow', close: 'rep-icon-button' };

/** The representatives' dialog: Escape, the close button and a press outside the box close it. */
export function RepresentativeModal({ eyebrow, title, onClose, children, footer }: Props) {
  const { t } = useT('representatives');
  return (
    <SectionModal prefix="rep" look={LOOK} eyebrow={eyebrow} title={title} closeLabel={t('modal.close')} onClose={onClose} footer={footer} initialFocus="[data-autofocus]">
      {children}
    </SectionModal>
  );
}
