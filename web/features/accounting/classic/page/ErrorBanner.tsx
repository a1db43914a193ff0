import { ERROR_BOX } from '../../../../core/classic/classicButtons';

export function ErrorBanner({ text }: { text: string | null }) {
  if (!text) return null;
  return (
    <p className={ERROR_BOX} role="alert">
      {text}
    </p>
  );
}
