import { CommerceAlert } from './CommerceAlert';

export interface Notice {
  tone: 'info' | 'danger';
  text: string;
}

/** A page's dismissible notice, when it has one. */
export function CommerceNotice({ notice, onDismiss }: { notice: Notice | null; onDismiss: () => void }) {
  return notice ? (
    <CommerceAlert tone={notice.tone} onDismiss={onDismiss}>
      {notice.text}
    </CommerceAlert>
  ) : null;
}
