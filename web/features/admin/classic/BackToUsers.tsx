import { ArrowLeft } from 'lucide-react';
import { FOCUS_RING, SECONDARY_BUTTON } from '../../../core/classic/classicButtons';

export function BackToUsers({ onClick }: { onClick: () => void }) {
  return (
    <button type="button" className={`${SECONDARY_BUTTON} ${FOCUS_RING} self-start`} onClick={onClick}>
      <ArrowLeft size={16} aria-hidden="true" />
      Back to Users
    </button>
  );
}
