export function App() {
  return (
    <main className="min-h-screen flex items-center justify-center">
      <button type="button" className="rounded px-4 py-2 bg-teal-600 text-white">Quillmarsh</button>
    </main>
  );
}
