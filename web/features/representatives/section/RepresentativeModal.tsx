import { useT } from '../../../core/i18n/useT';
import { SectionModal, type SectionDialogProps } from '../../../core/section/SectionModal';

type Props = Omit<SectionDialogProps, 'wide'> & { onClose: () => void };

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
