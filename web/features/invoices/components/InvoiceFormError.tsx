export function InvoiceFormError({ message, className = '' }: { message: string | null; className?: string }) {
  if (!message) return null;
  return (
    <p className={`inv-form-error ${className}`.trim()} role="alert">
      {message}
    </p>
  );
}
