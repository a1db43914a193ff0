import { useT } from '../../../core/i18n/useT';
import { SectionModal, type SectionDialogProps } from '../../../core/section/SectionModal';

const LOOK = { eyebrow: 'eyebrow', close: 'cus-icon-button' };

/** The customers' dialog: Escape, the close button and a press on the backdrop close it. */
export function CustomerModal({ eyebrow, title, onClose, children, footer }: Omit<SectionDialogProps, 'wide'> & { onClose: () => void }) {
  const { t } = useT('customers');
  return (
    <SectionModal prefix="cus" look={LOOK} eyebrow={eyebrow} title={title} closeLabel={t('modal.close')} onClose={onClose} footer={footer}>
      {children}
    </SectionModal>
  );
}
