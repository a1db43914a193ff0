import { CommerceAlert } from '../kit/CommerceAlert';

export function DialogError({ error, onDismiss }: { error: string | null; onDismiss: () => void }) {
  return error ? (
    <CommerceAlert tone="danger" onDismiss={onDismiss}>
      {error}
    </CommerceAlert>
  ) : null;
}
