/** A dialog's failure line under its form; nothing without a message. */
export function WaiverFormError({ message }: { message: string | null }) {
  if (!message) return null;
  return (
    <p className="wvr-form-error" role="alert">
      {message}
    </p>
  );
}
