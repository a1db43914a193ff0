import { useT } from '../../../core/i18n/useT';
import { SectionModal, type SectionDialogProps } from '../../../core/section/SectionModal';

export type TransitModalProps = SectionDialogProps & { onClose: () => void };

/** The transit screens' dialog frame. */
export function TransitModal(props: TransitModalProps) {
  const { t } = useT('transit');
  return <SectionModal prefix="transit" closeLabel={t('close')} {...props} />;
}
