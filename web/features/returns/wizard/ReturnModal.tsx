import { useT } from '../../../core/i18n/useT';
import { SectionModal, type SectionDialogProps } from '../../../core/section/SectionModal';

export type ReturnModalProps = SectionDialogProps & { onClose: () => void };

/** The returns section's dialog frame. */
export function ReturnModal(props: ReturnModalProps) {
  const { t } = useT('returns');
  return <SectionModal prefix="ret" closeLabel={t('close')} {...props} />;
}
