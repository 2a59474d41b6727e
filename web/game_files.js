// The files the game cannot start without, fetched with the progress shown: the module, compiled by
// the browser as it comes, and the data package. A file that does not come, or comes damaged, is
// named, with the reason.
export const kModule = 'skidmoor.wasm';
export const kDataPackage = 'skidmoor.data';

// Resolves with { module: WebAssembly.Module, data: ArrayBuffer }; `progress(share)` hears the share
// of all their bytes that came, from 0 to 1 (null while their sizes are not known).
export async function fetchGameFiles(progress) {
  const sizes = {}, came = {};
  const names = [kModule, kDataPackage];
  const report = () => {
    const total = names.reduce((sum, n) => sum + (sizes[n] ?? 0), 0);
    const all = names.every((n) => sizes[n] > 0);
    progress(all ? Math.min(1, names.reduce((sum, n) => sum + (came[n] ?? 0), 0) / total) : null);
  };
  // The file's bytes as they come, counted.
  const counted = async (name) => {
    let response;
    try {
      response = await fetch(name);
    } catch (e) {
      throw new Error(`${name} could not be fetched (${e.message})`);
    }
    if (!response.ok) throw new Error(`${name} is missing (HTTP ${response.status} ${response.statusText})`);
    sizes[name] = Number(response.headers.get('Content-Length')) || 0;
    came[name] = 0;
    return new Response(response.body.pipeThrough(new TransformStream({
      transform(chunk, stream) {
        came[name] += chunk.length;
        report();
        stream.enqueue(chunk);
      },
    })), { headers: { 'Content-Type': response.headers.get('Content-Type') ?? '' } });
  };
  const [module, data] = await Promise.all([
    counted(kModule).then((r) => WebAssembly.compileStreaming(r).catch((e) => {
      throw new Error(`${kModule} is damaged (${e.message})`);
    })),
    counted(kDataPackage).then((r) => r.arrayBuffer()),
  ]);
  return { module, data };
}
