import { useT } from '../../../core/i18n/useT';
import { SectionModal, type SectionDialogProps } from '../../../core/section/SectionModal';

export type WaiverModalProps = SectionDialogProps & { onClose: () => void };

const LOOK = { eyebrow: 'wvr-modal-eyebrow', close: 'wvr-icon-button' };

/** The section's dialog, on the body above its drawer: Escape or a press on the backdrop asks to close. */
export function WaiverModal({ eyebrow, title, onClose, children, footer, wide = false }: WaiverModalProps) {
  const { t } = useT('waivers');
  return (
    <SectionModal prefix="wvr" portal look={LOOK} eyebrow={eyebrow} title={title} closeLabel={t('modal.close')} onClose={onClose} footer={footer} wide={wide}>
      {children}
    </SectionModal>
  );
}
